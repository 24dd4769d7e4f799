// "MainMenu": the way into every mode, the options panel, music and sound switches, quitting.
#include "career/options.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "career/store_players.h"
#include "fighter/attributes.h"
#include "fighter/fighter_model.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "platform/render/components.h"
#include "scenes/game.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/gold_display.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menus/community_panel.h"
#include "scenes/menus/options_panel.h"
#include "scenes/menus/reward_panel.h"
#include "scenes/menus/promo_banner_panel.h"
#include "services/social_boards.h"

namespace game {

namespace {
using kit::at;

// One line of the menu column. The scene name is passed to the loader as it stands, so its
// spelling, as in "Carreer" and "Challange", must match the name under which that scene is
// registered.
struct ModeEntry {
  const char* object;
  kit::Words words;
  const char* scene;
  enum Loader { Menu, League, Selection } loader;
};

// The modes, top to bottom; the career is the main action.
const ModeEntry kModes[] = {
    {"CareerButton", {"Career", "menu.career"}, "Carreer", ModeEntry::Menu},
    {"QuickFightButton",
     {"Quick Fight", "menu.quickfight"},
     "NewPlayerSelection",
     ModeEntry::Selection},
    {"LeagueButton", {"League", "menu.league"}, "League", ModeEntry::League},
    {"TournamentButton", {"Tournament", "menu.tournament"}, "Tournament", ModeEntry::Menu},
    {"ChallengeButton", {"Challenge", "menu.challenge"}, "Challange", ModeEntry::Menu},
    {"GymButton", {"Gym", "menu.gym"}, "Gym", ModeEntry::Menu},
    {"StoreButton", {"Store", "menu.store"}, "Store", ModeEntry::Menu},
};

// Plain pointers to behaviours that live on the logic object. The menu and league loaders are of
// one type and differ only in the settings that makeLoaders gives them.
struct Loaders {
  career::LoadMenuScene* menu;
  career::LoadMenuScene* league;
  career::LoadLevel* selection;
};

// Needs the loading screen and the refusal notice to be built already, since both are handed over
// here. The buttons come later and are bound to the loaders it returns.
Loaders makeLoaders(eng::Object& logic, const kit::LoadingScreen& loading, eng::Object& refusal) {
  auto& menu = logic.add<career::LoadMenuScene>();
  auto& league = logic.add<career::LoadMenuScene>();
  league.ChampionBool = true;
  league.ChampionBorder = &refusal;
  // The function itself is stored, not its result, so the owned fighters are counted when the
  // loader asks and not while the menu is being built.
  league.ownedStoreFighters = career::ownedStoreFighterCount;
  auto& selection = logic.add<career::LoadLevel>();
  selection.SelectionSceneBool = true;
  kit::useLoadingScreen(loading, {&menu, &league, &selection});
  return {&menu, &league, &selection};
}

void buildModeColumn(eng::Object& root, const Loaders& loaders) {
  // Top of the next button, counted down from the screen's top. The first is 84 high and the
  // others 64, with 10 between them: tops fall at -170, -264, -338 and so on to -634 for the
  // seventh, which ends at -698. On a screen 720 high an eighth would not fit.
  float y = -170;
  bool first = true;
  for (const auto& m : kModes) {
    kit::Style style = first ? kit::Style::Primary : kit::Style::Secondary;
    float h = first ? 84 : 64;
    auto& b = kit::button(root, m.object, at(0, 1, kit::theme::kMargin + 10, y, 330, h, 0, 1),
                          m.words, style);
    // The ordinary loader is the default, so a new Loader value goes there too unless it gets a
    // test of its own below.
    eng::Behaviour* target = loaders.menu;
    if (m.loader == ModeEntry::League) target = loaders.league;
    if (m.loader == ModeEntry::Selection) target = loaders.selection;
    b.onClick(target, "LoadLevelFunc", std::string(m.scene));
    y -= h + 10;
    first = false;
  }
}

// The refusal notice of the league entry: it needs the title or an owned store fighter.
eng::Object& buildLeagueRefusal(eng::Object& root) {
  // Built hidden and returned, so that the league loader can be given it as its notice. Its only
  // button puts it away again.
  auto& shade = kit::modal(root, "ChampionBorder");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 620, 280));
  kit::text(box.object(), "Message", at(0.5f, 0.62f, 0, 0, 540, 130),
            {"Win the career title or buy a fighter in the store to enter the league.",
             "menu.league.locked"},
            28, kit::theme::kText);
  auto& ok = kit::button(box.object(), "ChampionBorderOK", at(0.5f, 0, 0, 30, 220, 64, 0.5f, 0),
                         {"OK", "common.ok"}, kit::Style::Primary);
  auto& hide = shade.add<career::DisableGameObject>();
  ok.onClick(&hide, "DisableGOFunc");
  shade.setActive(false);
  return shade;
}

void buildQuitQuestion(eng::Object& root, eng::Object& logic, eng::Button& quit) {
  auto& shade = kit::modal(root, "QuitQuestion");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 560, 260));
  kit::text(box.object(), "Question", at(0.5f, 0.66f, 0, 0, 500, 90),
            {"Leave the game?", "menu.quit.question"}, 34, kit::theme::kText);
  // The asking behaviour sits on the logic object and not on the shade, so it is there to answer
  // the quit button while the question is hidden. It both shows and hides the question; leaving
  // the game is a separate behaviour, bound to the red button alone.
  auto& ask = logic.add<career::AskBack>();
  ask.QuestionBorder = &shade;
  auto& exit = logic.add<career::EXITgame>();
  auto& yes = kit::button(box.object(), "QuitYes", at(0.5f, 0, -120, 30, 200, 64, 0.5f, 0),
                          {"Quit", "menu.quit.yes"}, kit::Style::Red);
  yes.onClick(&exit, "ExitGame");
  auto& no = kit::button(box.object(), "QuitNo", at(0.5f, 0, 120, 30, 200, 64, 0.5f, 0),
                         {"Stay", "menu.quit.no"}, kit::Style::Secondary);
  no.onClick(&ask, "HideQuestionBorderFunc");
  quit.onClick(&ask, "QuestionBorderFunction");
  shade.setActive(false);
}

// Both buttons must come from iconButton or at least have children named "Caption" and "Lamp" with
// a text and an image on them: the lookups are dereferenced with no test for a missing child. Each
// switch sits on its own button and gets that label and lamp to work with.
void buildSwitches(eng::Object& root, eng::Object& logic, eng::Button& music, eng::Button& sound) {
  auto& m = music.object().add<career::MusicOn>();
  m.label = music.object().findChild("Caption")->get<eng::TextWidget>();
  m.image = music.object().findChild("Lamp")->get<eng::ImageWidget>();
  music.onClick(&m, "MusicOnBtnClick");
  auto& s = sound.object().add<career::SoundsOffBtn>();
  s.label = sound.object().findChild("Caption")->get<eng::TextWidget>();
  s.image = sound.object().findChild("Lamp")->get<eng::ImageWidget>();
  sound.onClick(&s, "SoundONBtnClick");
  (void)root;
  (void)logic;
}

// While the first tutorial has not been played, the menu leads there first.
void buildFirstTimeWelcome(eng::World& w, eng::Object& root, career::LoadMenuScene& loader) {
  // Only a stored value of 0 brings the welcome up; any other leaves the menu as it is. Nothing
  // here writes the key.
  if (w.store().get(keys::FirstTime) != 0) return;
  // Unlike the other modals of this menu, this one is not switched off after building and has no
  // close button, so the tutorial is the only way on that it offers.
  auto& shade = kit::modal(root, "FirstTimeWelcome");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 660, 360));
  const char* title = "Welcome to the ring";
  const char* body = "Learn to punch, guard and dodge before your first fight.";
  kit::text(box.object(), "Title", at(0.5f, 1, 0, -24, 600, 56, 0.5f, 1),
            {title, "menu.welcome.title"}, 40, kit::theme::kGold);
  // The English title again, in small type and without a key, so it stays English when the line
  // above is translated. The body below is doubled in the same way.
  kit::text(box.object(), "TitleCaption", at(0.5f, 1, 0, -82, 600, 22, 0.5f, 1), {title, ""}, 18,
            kit::theme::kTextDim, "display");
  kit::text(box.object(), "Body", at(0.5f, 1, 0, -112, 580, 70, 0.5f, 1),
            {body, "menu.welcome.body"}, 26, kit::theme::kText);
  kit::text(box.object(), "BodyCaption", at(0.5f, 1, 0, -186, 580, 40, 0.5f, 1), {body, ""}, 17,
            kit::theme::kTextDim);
  auto& go = kit::button(box.object(), "StartTutorial", at(0.5f, 0, 0, 30, 300, 72, 0.5f, 0),
                         {"Start the tutorial", "menu.welcome.start"}, kit::Style::Primary);
  go.onClick(&loader, "LoadLevelFunc", std::string("Tutorial"));
}

// The link to another game's store page (LinksStoreUrl), top right beside the community
// button; it hides itself when no page is set.
void buildMoreGamesLink(eng::Object& root) {
  // Moves left by 96, a button's width of 86 plus a gap of 10, when the community button holds the
  // corner; otherwise this link takes the corner itself. The test is the same one that decides
  // whether that button is built, so the two agree.
  const float x = -kit::theme::kMargin - (promo::communityConfigured() ? 96 : 0);
  auto& b = kit::iconButton(root, "MoreGamesButton", at(1, 1, x, -100, 86, 76, 1, 1),
                            "\xef\x84\x9b", "More games", "icon.moregames");
  b.onClick(&b.object().add<career::Links>(), "OpenLink");
}

}  // namespace

// The order of building matters: the loading screen and the refusal notice come first, then the
// loaders that need them, then the buttons bound to those loaders. The panels that hang on a
// button, such as options and quit, follow once that button exists.
void registerMainMenu() {
  eng::World::registerScene(
      "MainMenu",
      {[](eng::Preload& p) {
         p.textures = {"UI/MenuBackdrop", "UI/Loading"};
         p.models = {"Models/Fighter"};
         p.sounds = {"Music/MenuLoop", "Sounds/Click"};
       },
       [](eng::World& w) {
         auto& logic = w.create("MenuLogic");
         logic.add<career::MusicBetweenScenes>().MusicLoopSceneBool = true;
         // The created fighter in his stance on the right, lit in front of the backdrop (which is
         // part of the 3D scene: interface images would draw over the fighter).
         kit::menuStage(w, {0, 1.05f, -3.6f}, {0, 0.82f, 0}, 40);
         auto& you = fighter::buildFighterModel(w, "YourFighter", nullptr, "Player1Selection");
         you.object().setPosition({0.75f, 0.1f, 0});
         you.object().setRotation(eng::yawRotation(196));
         logic.add<fighter::GenerateYourPlayer>().Player1 = &you;

         auto& root = kit::canvas(w, "Canvas");

         auto& title = kit::image(root, "Title", at(0, 1, kit::theme::kMargin, -18, 330, 129, 0, 1),
                                  {1, 1, 1, 1}, "UI/TitleLogo");
         title.preserveAspect = true;

         kit::goldDisplay(root);

         // The one loading screen is shared by the three loaders made below.
         auto loading = kit::loadingScreen(w);
         // On a canvas of its own: it is needed before the buttons it must cover are built.
         auto& refusal = buildLeagueRefusal(kit::canvas(w, "NoticeCanvas", 10));
         Loaders loaders = makeLoaders(logic, loading, refusal);
         buildModeColumn(root, loaders);

         // Bottom right: customise, then the small round buttons.
         auto& customise = kit::button(root, "CustomizeButton",
                                       at(1, 0, -kit::theme::kMargin, 120, 300, 72, 1, 0),
                                       {"Customize fighter", "menu.customize"}, kit::Style::Blue);
         customise.onClick(loaders.menu, "LoadLevelFunc", std::string("Customize"));
         // Running position for the row of round buttons, moved by the lambda, which therefore
         // captures it by reference. Each call steps 96 to the left, so the order of the calls is
         // the order from right to left: quit in the corner, options at 96, and attributes last at
         // 576 from where quit stands.
         float x = -kit::theme::kMargin;
         auto icon = [&](const char* name, const char* glyph, const char* caption,
                         const char* key) -> eng::Button& {
           auto& b = kit::iconButton(root, name, at(1, 0, x, kit::theme::kMargin, 86, 76, 1, 0),
                                     glyph, caption, key);
           x -= 96;
           return b;
         };
         auto& quit = icon("QuitButton", kit::icon::kPower, "Quit", "icon.quit");
         auto& options = icon("OptionsButton", kit::icon::kGear, "Options", "options.title");
         // The two switches write their own captions ("on" or "off") once the scene runs.
         auto& sound = icon("SoundButton", kit::icon::kVolume, "Sound", "");
         auto& music = icon("MusicButton", kit::icon::kMusic, "Music", "");
         auto& tutorial = icon("TutorialButton", kit::icon::kQuestion, "Tutorial", "icon.tutorial");
         tutorial.onClick(loaders.menu, "LoadLevelFunc", std::string("Tutorial"));
         auto& skills = icon("SkillTreeButton", kit::icon::kTrophy, "Skills", "icon.skills");
         skills.onClick(loaders.menu, "LoadLevelFunc", std::string("SkillTree"));
         auto& attributes = icon("AttributesButton", kit::icon::kStar, "Attributes", "attr.title");
         attributes.onClick(loaders.menu, "LoadLevelFunc", std::string("Attributes"));
         // Usable once training points were earned; a fresh save gets its starting values.
         attributes.object().add<fighter::AutoTraining>().button = &attributes;
         buildSwitches(root, logic, music, sound);

         // The panel comes back as the behaviour that answers the options button, so it has to be
         // built before that button is bound.
         auto& panel = buildOptionsPanel(root, logic);
         options.onClick(&panel, "ShowOptionsMenu");
         buildQuitQuestion(root, logic, quit);
         buildRewardPanel(root, logic);
         buildFirstTimeWelcome(w, root, *loaders.menu);
         buildCommunityBoards(root);
         buildMoreGamesLink(root);
         buildPromoBanner(root, logic);
       }});
}

}  // namespace game
