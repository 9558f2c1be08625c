/*
 * Resets a cell to walkable under the grid key of its world position, and recolours its picture,
 * where it has one, when the flag is toggled.
 */
#include "battle/pathfinding/asart_cell.h"

#include "host/object.h"

void ASartCell::InitializeGridCell() {
  IsWalkable = true;
  gridPos = GridPos::Of(object().position());
}

void ASartCell::ToggleWalkable() {
  IsWalkable = !IsWalkable;
  UpdateVisual();
}

void ASartCell::UpdateVisual() {
  if (cellRenderer) cellRenderer->color = IsWalkable ? walkableColor : obstacleColor;
}

void ASartCell::InitializeTest() {
  cellRenderer = object().At("Image/SpriteRenderer").TryGet<host::Image>();
  UpdateVisual();
}
