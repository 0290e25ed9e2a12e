#pragma once
// The message log: a box that shows the game's text and is not typed in.  A line too wide for the
// box is wrapped at a blank only, as a line of words is, and never inside an event's time
// " (n.nnnn secs)" nor between the time and the word before it; a word wider than the whole box
// is cut where the box ends.  The box shows and copies the game's own characters: the wrapping
// lives in the lines shown, not in the text.

#include <QPlainTextEdit>
#include <QString>
#include <vector>

namespace tavelin::qt {

class log_box : public QPlainTextEdit {
  public:
    explicit log_box(QWidget* parent = nullptr);

    // Shows the text, its lines apart by '\n', scrolled to its end when it is new.
    void show_text(const QString& text);
    // The text shown, as the game wrote it.
    const QString& text() const { return game_text; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Copying, dragging and the desktop's selection take the game's characters.
    QMimeData* createMimeDataFromSelection() const override;

  private:
    // Wraps the text for the room the box has now.
    void wrap();
    // Wraps it again, in another room or face, keeping the place scrolled to.
    void rewrap_in_place();
    // The width a shown line may take.
    qreal room() const;
    // The place in the game's text of a place in the text shown.
    int game_position(int shown_position) const;

    QString game_text;
    qreal wrapped_for = -1;
    // The places, in the text shown, of the line ends put into a word wider than the box: every
    // other line end of the text shown stands where the game's text has a blank.
    std::vector<int> cuts;
};

}  // namespace tavelin::qt
