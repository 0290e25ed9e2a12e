#pragma once
// Taking balls off the lawn for one stroke before it is played: under the American laws a ball
// the striker is dead on that blocks its path to its wicket (USCA Law 20), under the WCF golf
// rules a ball on the boundary that obstructs the striker's swing.  The replacement after the
// stroke puts them back.

namespace tavelin {

// The removal button's click: one ball at most is removed per press.
void Command3D5_Click();

}  // namespace tavelin
