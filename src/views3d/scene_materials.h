#pragma once
// The materials of the rendered view: a diffuse colour and the same ambient colour each.

namespace tavelin {

// The stripes', lines', hoops', flags', peg's and balls' materials; the balls' follow the
// colour set, the flags' and the peg's do not.
void set_scene_materials();

}  // namespace tavelin
