#include "app/main_window_widget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "main_window/main_window.h"

namespace tavelin::qt {

main_window_widget::main_window_widget(QWidget* parent) : model_window(tvln_f1, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel;
    bind(tvln_f1.Label7, instruction);
    layout->addWidget(instruction);
    auto* log = new QPlainTextEdit;
    bind(tvln_f1.Text2, log);
    layout->addWidget(log);
    resize(900, 700);
}

}  // namespace tavelin::qt
