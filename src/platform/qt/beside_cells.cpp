/*
 * Watches an area with an event filter that looks at mouse events without consuming them, so the
 * table still handles each one as usual. The filter is a child of the table and is deleted with
 * it.
 */
#include "platform/qt/beside_cells.h"

#include <QMouseEvent>
#include <QTableWidget>
#include <utility>

#include "platform/qt/model_window.h"

namespace tavelin::qt {

namespace {

class mouse_beside_cells : public QObject {
  public:
    mouse_beside_cells(QTableWidget& watched_table, QEvent::Type watched_type,
                       std::function<void()> on_event)
        : QObject(&watched_table),
          table(watched_table),
          type(watched_type),
          handler(std::move(on_event)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // indexAt expects viewport coordinates, so it is asked only when the event came from
            // the viewport; on another area, such as the headings, every event of the type counts
            // as a miss.
            if (watched != table.viewport() || !table.indexAt(at).isValid()) run_handler(handler);
        }
        return false;
    }

  private:
    QTableWidget& table;
    QEvent::Type type;
    std::function<void()> handler;
};

}  // namespace

void on_mouse_beside_cells(QTableWidget& table, QWidget& area, QEvent::Type type,
                           std::function<void()> handler) {
    area.installEventFilter(new mouse_beside_cells(table, type, std::move(handler)));
}

}  // namespace tavelin::qt
