#pragma once
// The program's help viewer: a window that shows the help files (HTML) with their links, and its
// own page on how to use it.

#include <QWidget>

class QTextBrowser;

namespace tavelin::qt {

class help_viewer : public QWidget {
  public:
    help_viewer();

    void show_file(const QString& path);
    void show_help_on_help();

  private:
    void drop_link_frame();
    void bring_forward();

    QTextBrowser* browser;
};

}  // namespace tavelin::qt
