#pragma once
// The assembly of the rendered view's scene from the present game state.

namespace tavelin {

// Empties the vertex array and appends every part in the fixed order, noting where each
// begins; records the layout the array was built with, resets the balls' display positions to
// where they lie, sets the materials and notes the build time.
void DXBuildScene();

// Everything that depends on the sizes of the equipment, the sun or the roundness, made again
// after any of them changed (the options, the magnification, an opened file): the shadow
// outlines, the ball template, the texture images, and the scene itself, so that the array and
// every draw of it keep one layout.  False when a texture file could not be saved.
bool renew_size_dependents();

// The stripes the lawn is mown in: the lawn width over the mowing width, rounded half to even.
int stripe_count();

}  // namespace tavelin
