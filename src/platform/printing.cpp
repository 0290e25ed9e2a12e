#include "platform/printing.h"

namespace tavelin::platform {

namespace {

// Where no printer was installed, every print is cancelled, as if the user had cancelled.
class no_printer final : public printing {
  public:
    print_start start_printing(const std::string&) override { return {}; }
    dialog_outcome print_setup(const std::string&, int&) override {
        return dialog_outcome::cancelled;
    }
};

no_printer none;
printing* installed = &none;

}  // namespace

printing& printer() {
    return *installed;
}

void install_printer(printing& implementation) {
    installed = &implementation;
}

}  // namespace tavelin::platform
