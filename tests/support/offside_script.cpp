/*
 * Registers a script that answers each modal showing of the offside window, reading ball by ball
 * what is offered before changing it, and then presses OK.
 */
#include "support/offside_script.h"

#include "laws/offside_window.h"

namespace tavelin::testing {

scripted_offside::scripted_offside(fake_platform& fake) {
    fake.modal_scripts["tvln_f11"] = [this](ui::window_model&) {
        auto& w = tvln_f11;
        std::vector<offside_offer> offers;
        for (int d = 1; d <= 4; ++d) {
            const auto i = static_cast<std::size_t>(d);
            if (!w.SSPanel1[i].visible) continue;
            // Read before the choice below, so the record holds the window's own proposal; option
            // 0 is west.
            offers.push_back({d, w.halfway_points(d)[0].value});
            if (!return_balls) w.Check1[i].set_value(0);
            if (const auto chosen = west.find(d); chosen != west.end())
                ui::select_option(w.halfway_points(d), chosen->second ? 0 : 1);
        }
        shown.push_back(offers);
        w.SSCommand1.click();
    };
}

}  // namespace tavelin::testing
