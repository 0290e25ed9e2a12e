#pragma once
// Printing: the printer dialog, the set-up dialog and a page to draw on.  The program keeps one
// printer for the whole run; the Qt program prints through it, tests install a stand-in.

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"

namespace tavelin::platform {

// The page being printed: a canvas whose pixels are the printer's device pixels over the
// printable area, with what the printer knows of its page.
class print_page {
  public:
    virtual ~print_page() = default;
    virtual ui::canvas& surface() = 0;
    virtual const ui::canvas& surface() const = 0;
    // The printable area in centimetres.
    virtual double printable_width_cm() const = 0;
    virtual double printable_height_cm() const = 0;
    virtual void set_font_size(double points) = 0;
    // The width of a text in the current font, along x of the surface's current scale.
    virtual double text_width(const std::string& words) const = 0;
    // The number of the first printer error met, 0 while all went well.
    virtual int error_number() const = 0;
};

class print_job {
  public:
    virtual ~print_job() = default;
    virtual print_page& page() = 0;
    // Prints lines of text in a monospace font, going on to a new page whenever one is full.
    virtual void print_lines(const std::vector<std::string>& lines) = 0;
    // Sends the document to the printer; false, with the page's error number set, when that
    // fails.
    virtual bool end_document() = 0;
    // Drops the document: nothing of it is printed or left in a file.
    virtual void abort() = 0;
};

struct print_start {
    dialog_outcome outcome = dialog_outcome::cancelled;
    int error_number = 0;            // when the dialog failed
    std::unique_ptr<print_job> job;  // when it was accepted
};

class printing {
  public:
    virtual ~printing() = default;
    // Shows the printer dialog with the title; on OK a print job on the chosen printer.
    virtual print_start start_printing(const std::string& dialog_title) = 0;
    // Shows the printer set-up dialog with the title.
    virtual dialog_outcome print_setup(const std::string& dialog_title, int& error_number) = 0;
};

printing& printer();
// The program and the tests install their printer before anything prints.
void install_printer(printing& implementation);

}  // namespace tavelin::platform
