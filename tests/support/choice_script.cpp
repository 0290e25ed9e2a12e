/*
 * Registers a script that fake_platform runs in place of the user whenever the choice window is
 * shown modally. The script captures this object, which must therefore stay in place while windows
 * can be shown.
 */
#include "support/choice_script.h"

#include "laws/choice_window.h"

namespace tavelin::testing {

scripted_choices::scripted_choices(fake_platform& fake) {
    fake.modal_scripts["tvln_f8"] = [this](ui::window_model&) {
        auto& w = tvln_f8;
        asked_question shown{w.caption, w.Panel3D2.caption, {}};
        for (std::size_t i = 1; i <= 4; ++i) {
            if (w.Panel3D1[i].visible) shown.options.push_back(w.Panel3D1[i].caption);
        }
        asked.push_back(shown);
        // The answer is a panel's index, not a place in the recorded options: with panels 1 and 3
        // visible, the second option is answered by 3.
        int k = 1;
        if (!answers.empty()) {
            k = answers.front();
            answers.pop_front();
        }
        w.Panel3D1[static_cast<std::size_t>(k)].click();
        w.Command3D2.click();
    };
}

std::vector<std::string> scripted_choices::last_options() const {
    return asked.empty() ? std::vector<std::string>{} : asked.back().options;
}

}  // namespace tavelin::testing
