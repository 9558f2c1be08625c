#include "publisher/adss.h"

#include "publisher/my_helper.h"

ADSS& ADSS::Ins() { return MyHelper::Create<ADSS>(); }

void ADSS::RVCallBack() const {
  // A copy, because the reward may store its own successor.
  const host::Callback<> reward = rewardCallback;
  reward();
}

void ADSS::OnBridgeCallback(std::string_view method, const std::string& argument) {
  if (method == "RVCallBack") RVCallBack();
  if (method == "DebugName") DebugName(argument);
}
