#pragma once
// Printing on Qt: one printer kept for the whole run, its dialogs, and the page a job draws on.
// With no printer installed Qt's dialog still offers printing to a PDF file.

#include <QPrinter>
#include <functional>
#include <memory>

#include "platform/printing.h"

namespace tavelin::qt {

class qt_printing : public platform::printing {
  public:
    // Shows a dialog for the printer with the title; true when the user accepted it.
    using dialog = std::function<bool(QPrinter& printer, const QString& title)>;

    // The real print and page set-up dialogs, unless others are given (tests).
    qt_printing();
    qt_printing(dialog print_dialog, dialog setup_dialog);
    ~qt_printing() override;

    platform::print_start start_printing(const std::string& dialog_title) override;
    platform::dialog_outcome print_setup(const std::string& dialog_title,
                                         int& error_number) override;

    QPrinter& kept_printer();

  private:
    dialog print_dialog;
    dialog setup_dialog;
    std::unique_ptr<QPrinter> printer;
};

// A job on a printer that is ready to print: its page, then its end or its abort.
std::unique_ptr<platform::print_job> start_print_job(QPrinter& printer);

}  // namespace tavelin::qt
