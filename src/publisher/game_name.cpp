#include "publisher/game_name.h"

#include "host/log.h"

namespace {

constexpr char kAnswerMethod[] = "setEmail";
constexpr std::string_view kHide = "-1";

}  // namespace

void GameName::OnEnable() { SetEmail(object().name, kAnswerMethod, TestValue); }

void GameName::Reset() {
  host::log::Info("游戏名字修改");
  if (!EmailNum) EmailNum = object().TryGet<host::Label>();
}

void GameName::SetEmail(const std::string& EmailManagerName, const std::string& SetMethod,
                        const std::string& testValue) const {
  ShowAD("SetGameName", EmailManagerName, SetMethod, testValue);
}

void GameName::setEmail(const std::string& value) {
  if (value == kHide) {
    host::log::Info("隐藏{}", object().name);
    object().SetActive(false);
  } else {
    EmailNum->text = value;
  }
}

void GameName::OnBridgeCallback(std::string_view method, const std::string& argument) {
  if (method == kAnswerMethod) setEmail(argument);
}
