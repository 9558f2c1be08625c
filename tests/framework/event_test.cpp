/*
 * Sends drum and gong messages through an EventManager and reads from one shared string who heard
 * them, and in what order. Each Ear adds its letter and may then run a one-time action, which lets
 * a test change the listeners, send or post messages, or destroy the bus in mid-delivery. The
 * fixture registers a, b and c for drums, so an undisturbed drum reads "cba", newest first.
 */
#include <gmock/gmock.h>

#include "framework/event_manager.h"
#include "support/session.h"

// Drums and Gongs both hold a Beat, so that listeners must be told apart by the whole type and not
// by its short name.
struct Drums {
  struct Beat : PlainMessage<Beat> {};
};

struct Gongs {
  struct Beat : PlainMessage<Beat> {};
};

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Notes its letter for a drum, and the capital for a gong.
struct Ear : host::Referent {
  Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}

  void OnHandleEventMessage(const IEventMessage& message) {
    heard += message.Is<Drums::Beat>() ? letter : static_cast<char>(std::toupper(letter));
    // The action is taken out before it runs, so a message that comes back to this ear during the
    // action does not start it again.
    if (once) std::exchange(once, {})();
  }

  std::string& heard;
  char letter;
  std::function<void()> once;
};

class Events : public testing::Test {
 protected:
  Events() {
    manager.InitializeManager();
    for (Ear* ear : {&a, &b, &c}) manager.AddListener<Drums::Beat>(ear);
  }

  std::string Drum() {
    Drums::Beat::SendEventMessage();
    return std::exchange(heard, "");
  }

  // Order matters: the session must exist before the manager's object is created, and the string
  // before the ears that refer to it.
  Session session;
  EventManager& manager = host::CreateObject("Event").Add<EventManager>();
  std::string heard;
  Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(Events, ReachTheListenersOfTheirOwnClassNewestFirstAndNest) {
  manager.AddListener<Gongs::Beat>(&d);
  // The gong is delivered in full inside b's call, so D comes before a.
  b.once = Gongs::Beat::SendEventMessage;
  EXPECT_EQ(Drum(), "cbDa");
}

TEST_F(Events, ChangesDuringADeliveryNeitherRepeatNorSkipAListener) {
  c.once = [&] {
    manager.RemoveListener<Drums::Beat>(&a);
    manager.AddListener<Drums::Beat>(&d);
  };
  // a is removed before its turn and stays silent; d, added in mid-delivery, waits for the next
  // drum.
  EXPECT_EQ(Drum(), "cb");
  EXPECT_EQ(Drum(), "dcb");
}

TEST_F(Events, AListenerRemovedInItsOwnCallEndsTheDeliveryEvenIfItComesBack) {
  b.once = [&] {
    manager.RemoveListener<Drums::Beat>(&b);
    manager.AddListener<Drums::Beat>(&b);
  };
  // Coming back does not help: the delivery ends at b, and a hears nothing.
  EXPECT_EQ(Drum(), "cb");

  b.once = [&] { manager.RemoveAllListeners(); };
  // Its return made b the newest, so it is now called before c and then clears the list.
  EXPECT_EQ(Drum(), "b");
  EXPECT_EQ(Drum(), "");
}

TEST_F(Events, ADeadListenerIsPassedOver) {
  auto mortal = std::make_unique<Ear>(heard, 'm');
  manager.AddListener<Drums::Beat>(mortal.get());
  manager.AddListener<Drums::Beat>(&d);
  // The ear m is next in line when it dies, and the delivery goes on to c.
  d.once = [&] { mortal.reset(); };
  EXPECT_EQ(Drum(), "dcba");

  // Also when a registration in mid-delivery sweeps it out of the list.
  Ear late(heard, 'l');
  d.once = [&] { manager.AddListener<Drums::Beat>(&late); };
  EXPECT_EQ(Drum(), "dcba");
}

TEST_F(Events, AMistakenRegistrationWarnsAndChangesNothing) {
  manager.AddListener<Drums::Beat>(&a);
  manager.RemoveListener<Gongs::Beat>(&a);
  manager.RemoveListener<Drums::Beat>(&d);
  EXPECT_THAT(session.TakeWarnings(),
              ElementsAre("Event listener is exist : Drums+Beat",
                          "No listeners registered for event: Gongs+Beat",
                          "Attempt to remove non-existent listener for event: Drums+Beat"));
  // Had the second registration moved a to the front, this would read "acb".
  EXPECT_EQ(Drum(), "cba");
}

TEST_F(Events, PostedOnesGoOutInTheNextFrameNewestFirst) {
  manager.AddListener<Gongs::Beat>(&d);
  VeskEvent::PostMessage(std::make_shared<Drums::Beat>());
  VeskEvent::PostMessage(std::make_shared<Gongs::Beat>());
  // Posting from within a delivery must wait for the next frame, or this could loop; the three
  // steps below add just one D.
  d.once = [] { VeskEvent::PostMessage(std::make_shared<Gongs::Beat>()); };
  session.Step();
  EXPECT_EQ(heard, "Dcba");
  session.Step(3);
  EXPECT_EQ(heard, "DcbaD");
}

TEST_F(Events, TheBusIsSetUpOnceUntilItIsDestroyedEvenInMidDelivery) {
  EXPECT_THAT([&] { manager.InitializeManager(); },
              ThrowsMessage<std::logic_error>(StrEq("VeskEvent is initialized !")));
  EXPECT_EQ(manager.object().child_count(), 1U);

  for (int each = 0; each < 3; ++each) VeskEvent::PostMessage(std::make_shared<Drums::Beat>());
  // Destroying the bus in c's call drops the rest of this delivery and the other two posted drums.
  c.once = VeskEvent::Destroy;
  session.Step();
  EXPECT_EQ(heard, "c");
  EXPECT_EQ(host::FindObject("[VeskEvent]"), nullptr);
  EXPECT_NO_THROW(manager.InitializeManager());
}

}  // namespace
