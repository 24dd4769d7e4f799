// The identity and style pages: limits in characters, the age check, the flag list's ends,
// and the keys each fighting style writes for the fight.
#include <gtest/gtest.h>

#include "creation_fixture.h"
#include "fight/setup_keys.h"
#include "fighter/identity_pages.h"
#include "fighter/identity_rules.h"
#include "fighter/look_keys.h"
#include "platform/ui/widgets.h"

using namespace fighter;
using creationtest::CreationWorld;

// Tests the text rules with tables, then the pages that use them on a world of their own. The
// pages read the save when they start and write it from their button methods, so keys are set
// before the first frame and checked after each press. Flags and fighting styles are lists walked
// by index; the country is saved by name and has to be found in the list again, while the style is
// saved as its index.
TEST(CreationIdentity, LimitsCountCharactersNotBytes) {
  struct Case {
    const char* edited;
    bool kept;
  } cases[] = {
      {"Alexandros", true},               // 10 letters
      {"Alexandrosx", false},             // 11
      {"张伟张伟张伟张伟张伟", true},     // 10 characters, 30 bytes
      {"张伟张伟张伟张伟张伟张", false},  // 11 characters
      {"", true},
  };
  // An edit is taken whole or not at all: one that is too long gives back the earlier text, not a
  // shortened one.
  for (const Case& c : cases)
    EXPECT_EQ(acceptEdit(c.edited, "Before", kNameLimit), c.kept ? c.edited : "Before") << c.edited;
}

TEST(CreationIdentity, AgeIsAWholeNumberOfAtLeastEighteen) {
  struct Case {
    const char* typed;
    const char* saved;
  } cases[] = {{"17", "18"}, {"18", "18"}, {"99", "99"},  {"ab", "18"},
               {"", "18"},   {"-5", "18"}, {"1.5", "18"}, {"0", "18"}};
  // Whatever is not a whole number of 18 or more becomes "18", so "1.5" is replaced, not rounded.
  // The result stays text.
  for (const Case& c : cases) EXPECT_EQ(checkAge(c.typed).age, c.saved) << c.typed;
}

TEST(CreationIdentity, TypingPastTheLimitKeepsTheAcceptedNameAndSavesChinese) {
  CreationWorld t;
  t.store().set(keys::PlayerName, "Your");
  auto& canvas = t.world->create("Canvas");
  canvas.add<eng::Canvas>();
  auto& fieldObj = t.world->create("Field", &canvas);
  auto& field = fieldObj.add<eng::InputField>();
  auto& info = t.logic.add<PlayerInfoScript>();
  info._PlayerName = &field;
  // The check comes before the save: it puts the accepted name back in place, so a name that is
  // too long never reaches the store.
  field.onValueChanged = [&](const std::string&) {
    info.PlayerNameFunc();
    info.SavePlayerInfo();
  };
  t.frames();
  EXPECT_EQ(field.text, "Your");
  field.text = "";
  field.type("李小龙");
  EXPECT_EQ(t.store().get(keys::PlayerName), "李小龙");
  field.text = "ABCDEFGHIJK";  // an edit of 11 characters is undone
  // Called by hand, because assigning the text directly does not go through type().
  info.PlayerNameFunc();
  EXPECT_EQ(field.text, "李小龙");
  EXPECT_EQ(info.PlayerName, "李小龙");
}

TEST(CreationIdentity, FlagListWrapsFromTheLastCountryAndEmptyCountryWritesNothing) {
  CreationWorld t;
  auto& flags = t.logic.add<FalgScript>();
  flags.Flags = FalgScript::load(t.world->resources());
  // Stops the test here if the list is shorter, since entries 84 and 85 are read below.
  ASSERT_EQ(flags.Flags.size(), 86u);
  auto& info = t.logic.add<PlayerInfoScript>();
  info.Flags = &flags;
  t.store().set(keys::CountryName, flags.Flags[85]);
  t.frames();
  EXPECT_EQ(info.SwapCountryInt, 85);
  info.RightSwap();
  EXPECT_EQ(t.store().get(keys::CountryName), flags.Flags[0]);
  // The right swap went from 85 to 0, so two steps left go to 85 and then 84.
  info.LeftSwap();
  info.LeftSwap();
  EXPECT_EQ(t.store().get(keys::CountryName), flags.Flags[84]);

  CreationWorld fresh;
  auto& f2 = fresh.logic.add<FalgScript>();
  f2.Flags = flags.Flags;
  auto& i2 = fresh.logic.add<PlayerInfoScript>();
  i2.Flags = &f2;
  auto& label = fresh.world->create("Label").add<eng::TextWidget>();
  i2.CountryText = &label;
  fresh.frames();
  EXPECT_EQ(label.text, "地球");
  // The label shows a default without writing it, so a save without a country stays without one.
  EXPECT_FALSE(fresh.store().hasKey(keys::CountryName.name));
  // Leaving the typed-country field empty keeps the chosen flag.
  fresh.store().set(keys::CountryName, "USA");
  i2.SaveCountryNamerInfo();
  EXPECT_EQ(fresh.store().get(keys::CountryName), "USA");
}

TEST(CreationIdentity, EachStyleWritesItsFlagsBiasAndSpecials) {
  // One row per style index; exactly one of the four flags is set and the others must be written
  // as 0.
  struct Case {
    int style;
    std::array<int, 4> flags;  // Standard, Boxer, KickBoxer, MaoThai
    float bias;
    int specials;
  } cases[] = {{0, {1, 0, 0, 0}, 0, 4},
               {1, {0, 1, 0, 0}, -0.35f, 3},
               {2, {0, 0, 1, 0}, 0.3f, 4},
               {3, {0, 0, 0, 1}, 0.35f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // A new world for each style, so that flags written for one cannot satisfy the check of the
    // next.
    CreationWorld t;
    t.store().set(keys::PlayerFightinStyleSawp, c.style);
    // The longest list here fills slots 0 to 3, so slot 5 is never overwritten and only the stored
    // length says where the list ends.
    t.store().setInt("PlayerSpecialAttack5",
                     77);  // a longer earlier list stays; readers go by length
    auto& style = t.logic.add<FightingStyleScript>();
    style.SpecialAttacksStandard = {30, 31, 36, 37};
    style.SpecialAttacksBoxing = {30, 31, 32};
    style.SpecialAttacksKickBoxing = {33, 36, 37, 38};
    style.SpecialAttacksMuhayThai = {34, 35};
    t.frames();  // the page opens: the saved style is written again
    auto& s = t.store();
    EXPECT_EQ(s.get(keys::PlayerFightinStyleSawp), c.style);
    EXPECT_EQ(s.get(keys::PlayerStandardStyle), c.flags[0]);
    EXPECT_EQ(s.get(keys::PlayerBoxerStyle), c.flags[1]);
    EXPECT_EQ(s.get(keys::PlayerKickBoxerStyle), c.flags[2]);
    EXPECT_EQ(s.get(keys::PlayerMaoThaiStyle), c.flags[3]);
    EXPECT_FLOAT_EQ(s.get(keys::PlayerPunchesOrKicks), c.bias);
    EXPECT_EQ(s.get(keys::PlayerSpecialAttackLength), c.specials);
    // Styles 0 and 1 both begin with 30; the length above, 4 against 3, tells them apart.
    EXPECT_EQ(s.getInt("PlayerSpecialAttack0"), c.style == 3 ? 34 : c.style == 2 ? 33 : 30);
    EXPECT_EQ(s.getInt("PlayerSpecialAttack5"), 77);
  }
  // Left from Standard wraps to Muay Thai.
  CreationWorld t;
  auto& style = t.logic.add<FightingStyleScript>();
  t.frames();
  // With nothing saved the page stands at style 0, so one step left lands on the last, 3.
  style.LeftSwap();
  EXPECT_EQ(t.store().get(keys::PlayerMaoThaiStyle), 1);
  EXPECT_EQ(t.store().get(keys::PlayerStandardStyle), 0);
}
