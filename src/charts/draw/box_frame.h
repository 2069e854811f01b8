// The box of a 3-D graph: a floor slab and two back walls, with their grids and labels.
#pragma once

#include "charts/draw/drawing.h"

namespace zarpo::charts {

// How far one thing stands from the next on the floor. Both are positive.
struct Stride {
  float across, up;
};

struct Box {
  Point left, front, right, back;  // The corners of the floor.
  int top;                         // Of the walls, above the back corner.
  int side_top;                    // Of the walls, above the left and the right corner.
  int thickness;                   // Of the slab.
  Stride lane;                     // From the front corner towards the left one.
  Stride row;                      // From the front corner towards the right one.

  int wall_height() const { return left.y - side_top; }
};

Box LayOutBox(const Drawing& drawing);

void DrawBox3D(Drawing& drawing, const Box& box);

}  // namespace zarpo::charts
