/*
 * Creates two objects of each singleton kind, loads an empty scene and checks which instance is
 * left.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "support/session.h"

namespace {

struct Passing : Singleton<Passing> {};
struct Lasting : PersistentSingleton<Lasting> {};

TEST(Singletons, TheLastPlainOneWinsAndTheFirstPersistentOneOutlivesScenes) {
  host::Library library;
  library.AddScene("Empty", [](host::Object&) {});
  Session session(std::move(library));

  host::CreateObject("First").Add<Passing>();
  const Passing& last = host::CreateObject("Last").Add<Passing>();
  EXPECT_EQ(Passing::Instance().get(), &last);

  const Lasting& first = host::CreateObject("First").Add<Lasting>();
  // A handle, since this object is gone by the end and a plain reference could not be tested for
  // that.
  const host::Handle<Lasting> newcomer = &host::CreateObject("Last").Add<Lasting>();
  host::scenes::Load("Empty");
  // The step lets the scene change take effect before the checks.
  session.Step();

  EXPECT_FALSE(Passing::Instance());
  EXPECT_EQ(Lasting::Instance().get(), &first);
  EXPECT_FALSE(newcomer);
}

}  // namespace
