/*
 * Tests how injected fields find their values. Signal and model fields look up their exact class
 * in the current binding manager's table, or in a table passed in, while parameter fields look up
 * their exact type among a signal's last dispatched values. Components and models are injected as
 * they are created, and commands before they execute, so whatever is bound later does not reach
 * them. A miss leaves the field as it was and is logged, except for optional parameters, and most
 * tests check both the fields and the exact log text.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/ioc/VGModel.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace ioctest::inject {

// Its underlying type is the int32_t that mNarrow asks for, so the probe also shows that an enum
// value does not match its underlying type.
enum class Color : int32_t { Red = 0, Green = 1 };
class SigColor : public Signal<Color, int64_t> {};
// Neither this class nor the next is bound in any test, so fields of these types must stay empty.
class SigAbsent : public Signal<> {};
class SigAlsoAbsent : public Signal<> {};

// Fields of every kind; which ones match is the point.
class CmdProbe : public Command {
public:
  // Collects each probe that ran. The test reads the fields through these pointers after Release,
  // so it relies on the command object still existing then.
  static std::vector<CmdProbe*>& Runs() {
    static std::vector<CmdProbe*> runs;
    return runs;
  }
  InjectSignal<SigTwo> mSigTwo{this};
  InjectSignal<AbstractSignal> mAnySignal{this};            // a base of the bound class: no match
  InjectSignal<Signal<int64_t, std::string>> mForm{this};   // the signal's form: no match
  InjectParameter<Color> mColor{this};
  InjectParameter<int64_t> mId{this};
  InjectParameter<int32_t> mNarrow{this};                    // int64_t dispatched: no match
  InjectParameterOptional<std::string_view> mView{this};     // no string_view dispatched: silent

private:
  void Execute() override {
    Runs().push_back(this);
    Release();
  }
};

class InjectionTest : public testsupport::EngineFixture {
protected:
  InjectionTest() {
    ResetTrace();
    CmdProbe::Runs().clear();
  }
  // Counts errors whose whole text matches. Where part of a name depends on the library, the tests
  // use the log's own Count with the start of the message.
  size_t ErrorsWith(const std::string& text) const {
    size_t n = 0;
    for (const auto& e : mLogs.Entries())
      if (e.kind == engine::LogKind::Error && e.text == text) ++n;
    return n;
  }
};

TEST_F(InjectionTest, FieldsMatchOnlyEntriesOfExactlyTheirDeclaredType) {
  StartBindings(
      [](TestBindings& b) {
        b.BindSignal<SigTwo>();
        b.BindSignal<SigColor>();
      },
      [](TestBindings& b) { b.On<SigColor>().Do<CmdProbe>(); });
  auto* manager = BindingManager::Instance();
  auto signal = std::static_pointer_cast<SigColor>(manager->_Bindings()->at(typeid(SigColor)));
  // The signal's table now holds a Color and an int64_t, and these are the only two parameter
  // types that can match.
  signal->Dispatch(Color::Green, 77);

  ASSERT_EQ(CmdProbe::Runs().size(), 1u);
  CmdProbe& probe = *CmdProbe::Runs()[0];
  EXPECT_EQ(probe.mSigTwo.Get(), manager->_Bindings()->at(typeid(SigTwo)).get());
  EXPECT_FALSE(probe.mAnySignal);
  EXPECT_FALSE(probe.mForm);
  EXPECT_EQ(*probe.mColor, Color::Green);
  EXPECT_EQ(*probe.mId, 77);
  // Neither Green, which is 1, nor 77 was converted into the field, so it still has its initial 0.
  EXPECT_EQ(*probe.mNarrow, 0);
  EXPECT_TRUE(probe.mView->empty());

  const std::string type = "ioctest::inject::CmdProbe";
  // The text ends after "Path: " because a command is not a component on an object and has no path
  // to give.
  EXPECT_EQ(ErrorsWith("Inject 1-> Could not find binding of type : VantrelGames::IOC::AbstractSignal for Type: " +
                       type + ", Path: "),
            1u);
  // Only the start is compared, as the rest spells out the library's name for std::string. The
  // "long" is int64_t on this platform.
  EXPECT_EQ(mLogs.Count("Inject 1-> Could not find binding of type : VantrelGames::IOC::Signal<long, "), 1u);
  EXPECT_EQ(ErrorsWith("InjectParameters-> Could not find binding of type : int for Type: " + type), 1u);
  EXPECT_FALSE(mLogs.Contains("string_view"));
}

TEST_F(InjectionTest, ARequiredValueMissingIsReportedAtEveryRunAndTheFieldKeepsWhatItHeld) {
  class Holder : public Injectable {
  public:
    InjectParameter<int64_t> mId{this};
    InjectParameterOptional<std::string> mText{this};
  } holder;
  SigTwo withValues;
  withValues.Dispatch(5, "five");
  // SigFollow carries no values, so its table offers nothing for either field.
  SigFollow without;
  InjectBindings::InjectParameters(holder, withValues.InjectionBindings().get());
  EXPECT_EQ(*holder.mId, 5);
  EXPECT_EQ(*holder.mText, "five");

  InjectBindings::InjectParameters(holder, without.InjectionBindings().get());
  // A null table is treated like one without the entry. Together with the call before, it gives
  // the 2 reports counted below, and the fields keep 5 and "five".
  InjectBindings::InjectParameters(holder, nullptr);
  EXPECT_EQ(*holder.mId, 5);
  EXPECT_EQ(*holder.mText, "five");
  EXPECT_EQ(mLogs.Count("InjectParameters-> Could not find binding of type : long for Type: "), 2u);
  EXPECT_EQ(mLogs.Count("std::__cxx11::basic_string"), 0u);  // the optional field is never reported
}

// Each class level has one field that can be filled and one that cannot, so both the reach and the
// order of injection show up.
class Seated : public VantrelGames::BaseBehaviour {
public:
  InjectSignal<SigAbsent> mBaseMissing{this};
  InjectSignal<SigTwo> mBasePresent{this};
};
class SeatedDerived : public Seated {
public:
  InjectSignal<SigAlsoAbsent> mDerivedMissing{this};
  InjectModel<SigOther> mDerivedPresent{this};
};

TEST_F(InjectionTest, AComponentIsInjectedWhenCreatedInheritedFieldsIncludedMostDerivedClassFirst) {
  StartBindings([](TestBindings& b) {
    b.BindSignal<SigTwo>();
    b.BindSignal<SigOther>();
  });
  auto* parent = engine::GameObject::Create("Table");
  // The parent gives the seat the path Table/Seat, which the error text must contain in full.
  auto* seat = engine::GameObject::Create("Seat", parent)->AddComponent<SeatedDerived>();
  EXPECT_TRUE(seat->mBasePresent);
  EXPECT_TRUE(seat->mDerivedPresent);
  EXPECT_FALSE(seat->mBaseMissing);
  EXPECT_FALSE(seat->mDerivedMissing);

  std::vector<std::string> errors;
  for (const auto& e : mLogs.Entries())
    if (e.kind == engine::LogKind::Error) errors.push_back(e.text);
  // Both messages name the object's real class, even for the field declared in Seated.
  const std::string tail = " for Type: ioctest::inject::SeatedDerived, Path: Table/Seat";
  // The derived class's missing field is reported first, although C++ constructs the base class's
  // fields before it.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Inject 1-> Could not find binding of type : ioctest::inject::SigAlsoAbsent" + tail,
                        "Inject 1-> Could not find binding of type : ioctest::inject::SigAbsent" + tail,
                    }));
}

TEST_F(InjectionTest, InjectionFromAGivenTableHasItsOwnText) {
  class Plain : public Injectable {
  public:
    InjectSignal<SigTwo> mSigTwo{this};
    InjectSignal<SigAbsent> mAbsent{this};
  } plain;
  // No manager is started here: this overload reads only the table it is given, and its messages
  // start with "Inject 2" instead of "Inject 1".
  BindingTable table;
  auto two = std::make_shared<SigTwo>();
  table[typeid(SigTwo)] = two;
  InjectBindings::Inject(plain, table);
  EXPECT_EQ(plain.mSigTwo.Get(), two.get());
  // The class is local to the test body, so its printed name contains the test's name, and
  // renaming the test changes this text.
  EXPECT_TRUE(mLogs.Contains("Inject 2-> Could not find binding of type : ioctest::inject::SigAbsent for Type: "
                             "ioctest::inject::InjectionTest_InjectionFromAGivenTableHasItsOwnText_Test::TestBody()::"
                             "Plain, Path: ",
                             engine::LogKind::Error));
}

TEST_F(InjectionTest, WithoutALiveBindingManagerNothingIsInjected) {
  auto* early = engine::GameObject::Create("Early")->AddComponent<Seated>();
  EXPECT_FALSE(early->mBasePresent);
  // Seated has two injected fields, but the missing manager is reported once for the whole object.
  EXPECT_EQ(mLogs.Count("BindingManager.Instance is null, Not injecting any dependency"), 1u);

  // Once the current manager is destroyed, injection reports again until another one starts.
  auto* manager = StartBindings([](TestBindings& b) { b.BindSignal<SigTwo>(); });
  E().DestroyImmediate(manager->gameObject());
  // Removes the report made for the first object, so the count of 1 belongs to the second.
  mLogs.Clear();
  auto* late = engine::GameObject::Create("Late")->AddComponent<Seated>();
  EXPECT_FALSE(late->mBasePresent);
  EXPECT_EQ(mLogs.Count("BindingManager.Instance is null, Not injecting any dependency"), 1u);
}

// A model that uses an injected signal in its constructor.
class LobbyModel : public VantrelGames::VGModel {
public:
  InjectSignal<SigTwo> mSigTwo{this};
  InjectSignal<SigFollow> mSigFollow{this};
  bool mSawSignalWhenBuilt = false;
  // The field is already injected when the constructor body runs, so a model can use its signals
  // there.
  LobbyModel() { mSawSignalWhenBuilt = static_cast<bool>(mSigTwo); }
};

TEST_F(InjectionTest, AModelIsInjectedAsItIsBuiltFromTheClassesBoundBeforeIt) {
  std::shared_ptr<LobbyModel> model;
  StartBindings([&model](TestBindings& b) {
    b.BindSignal<SigTwo>();
    // The order of these three calls matters: SigTwo is in the table when the model is built and
    // SigFollow is not. Binding SigFollow afterwards does not fill the field.
    model = b.BindModel<LobbyModel>();
    b.BindSignal<SigFollow>();
  });
  EXPECT_TRUE(model->mSawSignalWhenBuilt);
  EXPECT_EQ(model->mSigTwo.Get(), BindingManager::Instance()->_Bindings()->at(typeid(SigTwo)).get());
  EXPECT_FALSE(model->mSigFollow);
  EXPECT_TRUE(mLogs.Contains("Inject 1-> Could not find binding of type : ioctest::SigFollow for Type: "
                             "ioctest::inject::LobbyModel, Path: ",
                             engine::LogKind::Error));
}

// A model whose field is declared by its base class: the report names the model's own class.
class TableLobbyModel : public LobbyModel {};

// The fields belong to LobbyModel, whose constructor runs before the derived object is complete,
// yet the report must carry the name of the class passed to BindModel.
TEST_F(InjectionTest, AFieldMissingWhileAModelIsBuiltIsReportedUnderTheModelsClass) {
  std::shared_ptr<TableLobbyModel> model;
  StartBindings([&model](TestBindings& b) {
    b.BindSignal<SigTwo>();
    model = b.BindModel<TableLobbyModel>();
  });
  EXPECT_TRUE(model->mSawSignalWhenBuilt);
  EXPECT_EQ(mLogs.Count("Inject 1-> Could not find binding of type : ioctest::SigFollow for Type: "
                        "ioctest::inject::TableLobbyModel, Path: "),
            1u);
  EXPECT_FALSE(mLogs.Contains("for Type: ioctest::inject::LobbyModel"));
}

// Two fields are built without a manager, but the object gives a single report.
TEST_F(InjectionTest, APlainObjectBuiltWithoutABindingManagerReportsOnce) {
  LobbyModel model;
  EXPECT_FALSE(model.mSigTwo);
  EXPECT_FALSE(model.mSawSignalWhenBuilt);
  EXPECT_EQ(mLogs.Count("BindingManager.Instance is null, Not injecting any dependency"), 1u);
}

// The field shares ownership of the signal, so destroying the manager neither empties the field
// nor ends the signal. A dispatch still stores its values in the signal's own table, where "still
// there" is found.
TEST_F(InjectionTest, AnInjectedInstanceOutlivesTheBinderThatMadeIt) {
  auto* manager = StartBindings([](TestBindings& b) { b.BindSignal<SigTwo>(); });
  auto* seat = engine::GameObject::Create("Seat")->AddComponent<Seated>();
  E().DestroyImmediate(manager->gameObject());
  ASSERT_TRUE(seat->mBasePresent);
  seat->mBasePresent->Dispatch(1, "still there");  // the field shares the instance
  EXPECT_EQ(*seat->mBasePresent->InjectionBindings()->Find<std::string>(), "still there");
}

}  // namespace ioctest::inject

namespace ioctest::inject {

// Two marked methods beside a marked field.
class Configurable : public VantrelGames::BaseBehaviour {
public:
  InjectSignal<SigTwo> mSigTwo{this};
  // Marks a method by its name in a string. The marked methods have empty bodies, and the test
  // looks only at the log.
  InjectMethod mSetUpMark{this, "SetUp"};
  InjectMethod mTuneMark{this, "Tune"};
  void SetUp(int64_t) {}
  void Tune(std::string) {}
};

TEST_F(InjectionTest, MarkedMethodsAreReportedAsNotImplementedAndNothingIsInjected) {
  StartBindings([](TestBindings& b) { b.BindSignal<SigTwo>(); });
  auto* configurable = engine::GameObject::Create("Configurable")->AddComponent<Configurable>();
  // Drops what creation logged, so the counts cover only the direct call that follows.
  mLogs.Clear();
  InjectBindings::InjectMethodParameters(*configurable);
  // One error for each of the two marks; the injected signal field beside them adds none.
  EXPECT_EQ(ErrorsWith("THIS FEATURE IS NOT IMPLEMENTED"), 2u);

  // Without a manager the call stops at that check, so the marks are not reached: 0 errors for
  // them and one report of the null manager.
  E().DestroyImmediate(BindingManager::Instance()->gameObject());
  mLogs.Clear();
  InjectBindings::InjectMethodParameters(*configurable);
  EXPECT_EQ(ErrorsWith("THIS FEATURE IS NOT IMPLEMENTED"), 0u);
  EXPECT_EQ(mLogs.Count("BindingManager.Instance is null, Not injecting any dependency"), 1u);
}

}  // namespace ioctest::inject
