#include "platform/qt/log_box.h"

#include <QFontMetricsF>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace tavelin::qt {

namespace {

// The end of a shown line within a line of the text.
constexpr QChar shown_line_end = QChar::LineSeparator;

// Which places of a line may end a shown line: its blanks, but for those before an event's time,
// which stays with the word before it, and the one inside the time.
std::vector<bool> breakable_blanks(const QString& line) {
    std::vector<bool> breakable(static_cast<std::size_t>(line.size()));
    for (qsizetype i = 0; i < line.size(); ++i)
        breakable[static_cast<std::size_t>(i)] = line[i] == QLatin1Char(' ');
    static const QRegularExpression time_of_event(QStringLiteral("( +)\\([^ ()]* (secs\\))"));
    for (auto times = time_of_event.globalMatch(line); times.hasNext();) {
        const QRegularExpressionMatch time = times.next();
        for (qsizetype i = time.capturedStart(1); i < time.capturedEnd(1); ++i)
            breakable[static_cast<std::size_t>(i)] = false;
        breakable[static_cast<std::size_t>(time.capturedStart(2) - 1)] = false;
    }
    return breakable;
}

// The line as shown in the room: each blank where a shown line ends becomes a line end, and a
// word wider than the room is cut by line ends of their own, whose places in the line are added
// to cuts.
QString wrapped_line(const QString& line, const QFont& font, qreal room, std::vector<int>& cuts) {
    // Most lines fit: they are not laid out.
    if (QFontMetricsF(font).horizontalAdvance(line) <= room) return line;
    QTextLayout layout(line, font);
    QTextOption unwrapped;
    unwrapped.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(unwrapped);
    layout.beginLayout();
    const QTextLine whole = layout.createLine();
    layout.endLayout();
    const auto width = [&whole](int from, int to) {
        return whole.cursorToX(to) - whole.cursorToX(from);
    };
    const std::vector<bool> breakable = breakable_blanks(line);
    const int length = static_cast<int>(line.size());
    QString shown = line;
    std::vector<int> line_cuts;
    int start = 0;
    while (width(start, length) > room) {
        int end = start;
        for (int i = start + 1; i < length && width(start, i) <= room; ++i)
            if (breakable[static_cast<std::size_t>(i)]) end = i;
        if (end > start) {
            shown[end] = shown_line_end;
            start = end + 1;
            continue;
        }
        // A word wider than the room: cut where the room ends, after one character at least.
        int cut = start + 1;
        while (cut < length && width(start, cut + 1) <= room) ++cut;
        line_cuts.push_back(cut);
        start = cut;
    }
    for (auto cut = line_cuts.rbegin(); cut != line_cuts.rend(); ++cut)
        shown.insert(*cut, shown_line_end);
    for (std::size_t k = 0; k < line_cuts.size(); ++k)
        cuts.push_back(line_cuts[k] + static_cast<int>(k));
    return shown;
}

}  // namespace

log_box::log_box(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void log_box::show_text(const QString& text) {
    if (text == game_text) return;
    game_text = text;
    wrap();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void log_box::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    if (room() != wrapped_for) rewrap_in_place();
}

void log_box::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) rewrap_in_place();
}

QMimeData* log_box::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    const int from = game_position(selection.selectionStart());
    const int to = game_position(selection.selectionEnd());
    auto* copied = new QMimeData;
    copied->setText(game_text.mid(from, to - from));
    return copied;
}

void log_box::rewrap_in_place() {
    QScrollBar* bar = verticalScrollBar();
    const bool at_end = bar->value() == bar->maximum();
    const int kept = bar->value();
    wrap();
    bar->setValue(at_end ? bar->maximum() : kept);
}

void log_box::wrap() {
    wrapped_for = room();
    cuts.clear();
    // A box not laid out yet has no room to wrap in: its lines are wrapped once it has.
    if (wrapped_for <= 0) {
        setPlainText(game_text);
        return;
    }
    QString shown;
    const QStringList lines = game_text.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k > 0) shown += QLatin1Char('\n');
        std::vector<int> line_cuts;
        const QString wrapped = wrapped_line(lines[k], font(), wrapped_for, line_cuts);
        for (const int cut : line_cuts) cuts.push_back(static_cast<int>(shown.size()) + cut);
        shown += wrapped;
    }
    setPlainText(shown);
}

qreal log_box::room() const {
    // The document's margin on either side, and the cursor's pixel after the text.
    return viewport()->width() - 2 * document()->documentMargin() - 1;
}

int log_box::game_position(int shown_position) const {
    const auto cuts_before = std::lower_bound(cuts.begin(), cuts.end(), shown_position);
    return shown_position - static_cast<int>(cuts_before - cuts.begin());
}

}  // namespace tavelin::qt
