#include "content/menu_canvas.h"

#include "content/ui_kit.h"

namespace content {

void AddMenuCanvas(host::Library& library) {
  library.AddTemplate("Prefabs/UI/Canvas_Launch", kit::MakeCanvas);
  library.AddTemplate("Prefabs/UI/Canvas_Menu", kit::MakeCanvas);
}

}  // namespace content
