#pragma once
// What the laws decide as a stroke runs.  The simulation finds the events and computes the
// motion; at a contact, a hoop passage and the end of the stroke it asks the laws what the event
// means for the game.  The laws implement it.

namespace tavelin {

class stroke_laws {
  public:
    virtual ~stroke_laws() = default;

    // Ball b touches the peg, before the impact.
    virtual void peg_contact(int b) const = 0;

    // Event ball e touches ball o, before the impact; e is the striker whenever the striker is
    // one of them.
    virtual void ball_contact(int e, int o) const = 0;

    // The event ball has completed running its hoop, or as an American rover has gone through
    // the hoop of the stroke context.
    virtual void hoop_passage() const = 0;

    // The balls have stopped: how the turn goes on.
    virtual void end_of_stroke() const = 0;
};

// The laws of the game in play, defined with the laws.
const stroke_laws& laws_of_the_game();

}  // namespace tavelin
