// Whether a board cell may be walked over, and may have an enemy placed on it.
#pragma once

#include "battle/pathfinding/grid.h"
#include "host/component.h"
#include "host/image.h"

class ASartCell final : public host::Component {
 public:
  GridPos gridPos;
  bool IsWalkable = true;
  host::Handle<host::Image> cellRenderer;  // Optional.
  host::Color walkableColor;
  host::Color obstacleColor{0.5f, 0.5f, 0.5f, 1};

  void OnPointerDown() override { ToggleWalkable(); }

  void InitializeGridCell();
  void ToggleWalkable();
  void UpdateVisual();

  // Lets the cell's picture show the flag.
  void InitializeTest();
};
