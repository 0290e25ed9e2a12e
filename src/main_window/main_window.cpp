#include "main_window/main_window.h"

namespace tavelin {

main_window tvln_f1;

main_window::main_window() {
    name = "tvln_f1";
    Text2.name = "Text2";
    Text2.multi_line = true;
    Label7.name = "Label7";
}

}  // namespace tavelin
