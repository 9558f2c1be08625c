// What the player sees of the menu canvas, and the ways through its pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/menu_canvas.h"
#include "host/canvas.h"
#include "host/label.h"
#include "host/scene.h"
#include "support/game.h"

class Menu : public Game {
 public:
  explicit Menu(const Options& options = {}) : Game(options, Start::Menu) {}

  static host::Object& Canvas() { return Widget("Canvas_Menu(Clone)"); }
  static std::string Text(const host::Object& parent, std::string_view path) {
    return parent.At<host::Label>(path).text;
  }

  static std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    for (const host::Object* child : Canvas().children()) {
      if (child->TryGet<host::Canvas>() && host::IsShown(*child)) names.push_back(child->name);
    }
    return names;
  }

  void Open(const std::string& page) { Click("Main/Button/" + page); }
  void Close(const std::string& page) { Click(page + "/Button/Button_Close"); }

  // The pages read the tables and the saves once; this makes a new canvas, as coming back from a
  // battle does. `edit` changes it before it wakes.
  void Rebuild(const host::Builder& edit = [](host::Object&) {}) {
    host::Destroy(Canvas());
    Step();
    const host::Template edited("Canvas_Menu", [&](host::Object& root) {
      content::BuildMenuCanvas(root);
      edit(root);
    });
    host::Instantiate(edited);
    Step(2);
  }
};
