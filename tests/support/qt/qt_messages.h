#pragma once
// Collects what Qt reports (warnings and the like) while it lives, in place of standard error.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tavelin::testing {

class captured_qt_messages {
  public:
    captured_qt_messages() : previous(qInstallMessageHandler(&collect)) { collected().clear(); }
    ~captured_qt_messages() { qInstallMessageHandler(previous); }
    captured_qt_messages(const captured_qt_messages&) = delete;
    captured_qt_messages& operator=(const captured_qt_messages&) = delete;

    const QStringList& messages() const { return collected(); }

  private:
    static QStringList& collected() {
        static QStringList messages;
        return messages;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        collected().append(message);
    }

    QtMessageHandler previous;
};

}  // namespace tavelin::testing
