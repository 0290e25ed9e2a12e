#include "platform/qt/help_viewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace tavelin::qt {

namespace {

const char* const help_on_help = R"(<html><head><title>How to Use Help</title></head><body>
<h1>How to Use Help</h1>
<p>The help window shows one help page at a time. Underlined words are links: click one to go
to the page or section it names. Links to web sites open in your web browser.</p>
<ul>
<li><b>Back</b> and <b>Forward</b> step through the pages you have seen, like a web browser.</li>
<li><b>Contents</b> returns to the first page of the help file you opened.</li>
<li>Scroll with the mouse wheel, the scroll bar or the Page Up and Page Down keys.</li>
<li>Ctrl+C copies the selected text; close the window when you have finished.</li>
</ul>
<p>The Help menu of the main window opens the help on TAVELIN itself (F1) and, under
<i>Laws of the Game</i>, a page on each of the three codes of laws that TAVELIN plays.</p>
</body></html>)";

}  // namespace

help_viewer::help_viewer() : browser(new QTextBrowser) {
    setWindowTitle(QStringLiteral("TAVELIN Help"));
    browser->setOpenExternalLinks(true);
    auto* back = new QPushButton(QStringLiteral("&Back"));
    auto* forward = new QPushButton(QStringLiteral("&Forward"));
    auto* contents = new QPushButton(QStringLiteral("&Contents"));
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(browser, &QTextBrowser::sourceChanged, this, &help_viewer::drop_link_frame);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    resize(640, 720);
}

void help_viewer::show_file(const QString& path) {
    browser->clearHistory();
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    bring_forward();
}

void help_viewer::show_help_on_help() {
    browser->clearHistory();
    browser->setHtml(QString::fromUtf8(help_on_help));
    bring_forward();
}

// A link followed keeps the keyboard's frame round it, on the page it leads to as well (the
// pages are parts of one file).  The history records the frame with each page, and Forward, which
// puts it back after scrolling to the page, would bring the link into view again in place of the
// page.  Each page shown starts without one, and stays where it was scrolled to.
void help_viewer::drop_link_frame() {
    QTextCursor cursor = browser->textCursor();
    if (!cursor.hasSelection()) return;
    const int x = browser->horizontalScrollBar()->value();
    const int y = browser->verticalScrollBar()->value();
    cursor.clearSelection();
    browser->setTextCursor(cursor);
    browser->horizontalScrollBar()->setValue(x);
    browser->verticalScrollBar()->setValue(y);
}

void help_viewer::bring_forward() {
    show();
    raise();
    activateWindow();
}

}  // namespace tavelin::qt
