// The laws of the game as the stroke simulation asks them.

#include "physics/stroke_laws.h"

#include "laws/contact_laws.h"
#include "laws/end_of_stroke.h"
#include "laws/hoop_running.h"

namespace tavelin {

namespace {

class game_laws final : public stroke_laws {
  public:
    void peg_contact(int b) const override { peg_contact_laws(b); }
    void ball_contact(int e, int o) const override { ball_contact_laws(e, o); }
    void hoop_passage() const override { ball_runs_hoop(); }
    void end_of_stroke() const override { end_of_stroke_step(); }
};

}  // namespace

const stroke_laws& laws_of_the_game() {
    static const game_laws laws;
    return laws;
}

}  // namespace tavelin
