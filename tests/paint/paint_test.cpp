/*
 * Runs the colour pickers, painters and plate editors on a small canvas and checks how a colour
 * travels from a picker through the stored preferences to a material. The fixture publishes the
 * shared widgets through PaintWidgets::Current, and Make builds one component and lets it run two
 * frames before a test looks at it. Preferences are shared state between the components of a test,
 * so the order in which they are made and set decides what each one starts from.
 */
#include "content/garage/color_boards.h"
#include "content/screens/fields.h"
#include "paint/body_paint.h"
#include "paint/indexed_colors.h"
#include "paint/older/painters.h"
#include "paint/older/plate_editors.h"
#include "paint/pickers/composite_picker.h"
#include "paint/pickers/simple_picker.h"
#include "paint/stored_paint.h"
#include "paint/trim_paint.h"
#include "support/engine_test.h"

namespace {

using namespace content;

constexpr Color kRed{1, 0, 0};

struct Widgets : Component, PaintWidgets {};

struct Paint : EngineTest {
    // The initialiser of canvas has already run when this body starts, although the member is
    // declared further down.
    Paint() { PaintWidgets::Current = canvas.Owner().Add<Widgets>(); }

    template <class T>
    Ref<T> Make(const std::function<void(T&)>& setUp) {
        Ref<T> made;
        // The component is assigned to made and filled in by setUp within the same Build call, so
        // its fields are set before the two frames run.
        Build([&] { setUp(*(made = AddColumn(canvas).Owner().Add<T>())); });
        RunFrames(2);
        return made;
    }
    template <class T>
    Ref<T> MakeComposite() {
        // The picker's type depends on T here, so the call to Get needs the template keyword to
        // parse.
        return Make<T>([](T& picker) {
            const View<> root = picker.Owner().template Get<UiRect>();
            const ColorBoard board = AddColorBoard(root, {}, {});
            picker.pickers = {{PickerType::Main, {board.square}}, {PickerType::H, {board.hues}}};
            picker.hexInput = AddTextField(root, "");
        });
    }
    Ref<MeshRenderer> AddPiece(Object& object) { return AddMesh(object, std::make_shared<Mesh>(), MakeMaterial()); }

    View<> canvas = AddCanvas("Canvas");
};

TEST_F(Paint, TheFactoryColourShowsOnlyOnAnUnpaintedBodyAndBadSlotsAreSkipped) {
    dataFolder.Write("0skin.jpg", "not a picture");
    const auto body = Make<color_uygula>([&](color_uygula& paint) {
        for (int i = 0; i < 4; ++i) paint.colorMaterials.push_back(AddPiece(paint.Owner()));
        // Four pieces meet three indices: piece 0 is painted, piece 1 has -1, piece 2 names slot 1
        // of a piece given a single material, and piece 3 has no index. The last three must stay
        // white.
        paint.materialIndices = {0, -1, 1};
        paint.factoryCoat = MakeTexture(Bitmap(1, 1, kRed));
    });
    EXPECT_TRUE(TakeLog("Error loading texture!"));
    // Returns a copy of the material as it is now, so it has to be called again after each change.
    const auto material = [&](int i) { return *body->colorMaterials[i]->materials[0]; };
    EXPECT_EQ(material(0).texture, body->factoryCoat);
    EXPECT_EQ(material(0).metallic, 0.7f);
    body->Selectedcolor = kBlack;
    body->UpdateColors();
    EXPECT_EQ(material(0).texture, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(material(i).color, i == 0 ? kBlack : kWhite);
}

TEST_F(Paint, ASimplePickerStopsShortOfBlackAndWhite) {
    const auto picker = Make<JantPaintPicker>(
        [](JantPaintPicker& made) { AddColorReadout(AddColorBoard(made.Owner().Get<UiRect>(), {}, {})); });
    EXPECT_EQ(picker->resultColor, kWhite.Shaded(0.9f));
    EXPECT_EQ(Solvar_PrefsX::GetColor("color_jant_0"), kWhite);
    int changes = 0;
    picker->SetOnValueChangeCallback([&](Color) { ++changes; });
    // Red comes twice and the repeat must not count as a change, hence three callbacks for four
    // inputs. The clear colour is lifted to 1A, 26 of 255 or about a tenth, and gets full alpha.
    for (auto [input, digits] :
         {std::pair{kRed, "FF0000FF"}, {kRed, "FF0000FF"}, {kClear, "1A1A1AFF"}, {{1, 1, 0}, "FFEB04FF"}}) {
        picker->Setup(input);
        EXPECT_EQ(picker->Owner().Find("HEX CODE")->Get<Text>()->GetText(), digits);
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(Paint, ACompositePickerKeepsItsStoredColourAndItsHueThroughBlack) {
    Prefs().SetString("CarColor_jant", "#0080FF");
    const auto picker = MakeComposite<Chromant_jant>();
    EXPECT_EQ(Prefs().GetString("CarColor_jant"), "#0080FF");
    // Black has no hue of its own, so the picker has to remember hue and saturation for the way
    // back up to #0080FF.
    picker->ShiftColor(PickerType::V, -1);
    EXPECT_EQ(Prefs().GetString("CarColor_jant"), "#000000");
    picker->ShiftColor(PickerType::V, 1);
    EXPECT_EQ(ToHex(picker->GetColor()), "#0080FF");
    // The hue of #0080FF is about 210 degrees; half a turn more wraps round to 30, an orange with
    // full red and half green.
    picker->ShiftHue(0.5f);
    EXPECT_NEAR(picker->GetColor().g, 0.5f, 0.01f);
    EXPECT_EQ(picker->GetColor().r, 1);
    // Main is the two-dimensional square, so a shift along one axis has no meaning there and
    // throws.
    EXPECT_THROW(picker->ShiftColor(PickerType::Main, 1), std::invalid_argument);
}

TEST_F(Paint, TypedDigitsAreCleanedAndPadded) {
    const auto picker = MakeComposite<Chromant_ic>();
    picker->hexInput->SetText("a-bc");
    // The dash is dropped, the letters become capitals and the hash is added. Three digits are
    // padded with zeros on the left to six, not doubled, and typing them leaves the stored colour
    // alone.
    EXPECT_EQ(picker->hexInput->GetText(), "#ABC");
    EXPECT_EQ(ToHex(picker->GetColor()), "#000ABC");
    EXPECT_EQ(Prefs().GetString("CarColor_ic"), "#FFFFFF");
    EXPECT_EQ(GetSanitizedHex("12345678", true), "#123456");
    EXPECT_EQ(ParseHex("", kRed), kRed);
}

TEST_F(Paint, TheLedsFollowTheGaragePickerAndStartFromWhicheverLedPickerWasRefreshedLast) {
    constexpr Color kBlue{0, 0, 1};
    const auto followed = MakeComposite<Chromant>();
    const auto other = MakeComposite<CompositeLed>();
    followed->SetColor(kRed);
    other->SetColor(kBlue);
    // Both pickers store under this one key, so it holds the blue set last while the followed
    // picker still shows red.
    EXPECT_EQ(Prefs().GetString(Chromant::kKey), "#0000FF");

    const auto addStrips = [&](colorLedler& strips) {
        strips.colorMaterials = {AddPiece(strips.Owner())};
        strips.materialIndices = {0};
    };
    const auto inGarage = Make<colorLedler>(addStrips);
    EXPECT_EQ(inGarage->colorMaterials[0]->materials[0]->color, kRed);
    EXPECT_EQ(Solvar_PrefsX::GetColor(colorLedler::kKey), kRed);

    const auto keeper = Make<Qelbo_UIModificationColor>([&](Qelbo_UIModificationColor& made) {
        made.Owner().AddChild("Body")->Add<color_uygula>();
        made.Owner().AddChild("Spare body")->SetActive(false);
        made.Owner().Find("Spare body")->Add<color_uygula>();
    });
    EXPECT_EQ(keeper->Selectedcolor, kRed);
    // The body on the inactive child has to be found too.
    EXPECT_EQ(keeper->paints.size(), 2u);

    // Without the widgets there is no picker to follow, so the strips made next start from the
    // stored blue and not from the red shown in the garage.
    PaintWidgets::Current = nullptr;
    const auto onTheRoad = Make<colorLedler>(addStrips);
    EXPECT_EQ(onTheRoad->colorMaterials[0]->materials[0]->color, kBlue);
}

TEST_F(Paint, TheCycleBlendsFromOneColourToTheNext) {
    const Object& tube = Make<RGB>([&](RGB& cycle) { AddPiece(cycle.Owner()); })->Owner();
    // Each blend takes one second, so the samples fall half way, at the end, and half way into the
    // next. From blue towards (1, 0.92, 0) the middle is (0.5, 0.46, 0.5). The emission is 20
    // times the colour, and the frames run by Make account for part of the tolerance.
    for (Vec3 expected : {Vec3{0.5f, 0, 0.5f}, {0, 0, 1}, {0.5f, 0.46f, 0.5f}}) {
        Run(0.5f);
        const Color glow = tube.Get<MeshRenderer>()->materials[0]->emission;
        EXPECT_TRUE(Near(Vec3{glow.r, glow.g, glow.b} / 20.f, expected, 0.08f));
    }
}

TEST_F(Paint, TheOlderPaintersStoreAtOnce) {
    Prefs().SetInt("CarID", 5);
    Make<ColorPickers>([](auto&) {})->SetColor(1);
    const MaterialPtr material = MakeMaterial();
    Make<ColorLoader>([&](ColorLoader& loader) {
        loader.Colors = {kBlack, kRed};
        loader.mat = material;
        loader.CarID = "5";
    });
    EXPECT_EQ(material->color, kRed);

    const auto painter =
        Make<Qelbo_VehicleUpgrade_Paint>([&](auto& made) { made.bodyRenderer = AddPiece(made.Owner()); });
    canvas.Owner().Add<Qelbo_VehicleUpgrade_PaintManager>()->Paint(kRed);
    EXPECT_EQ(painter->bodyRenderer->materials[0]->color, kRed * 0.75f);
    EXPECT_EQ(Prefs().GetInt("CanvasSelectedColorRGBA(1.000, 0.000, 0.000, 1.000)"), 1);
    // Switching off and on makes the painter load the stored colour again, which it shades by 0.7
    // and not by the 0.75 of a fresh paint.
    for (bool enabled : {false, true}) painter->SetEnabled(enabled);
    EXPECT_EQ(painter->bodyRenderer->materials[0]->color, kRed * 0.7f);

    PaintWidgets::Current->smoot = PaintWidgets::Current->metalic = AddSlider(canvas);
    const auto picker = MakeComposite<Chromant>();
    Make<materyal_Boyat>([&](materyal_Boyat& made) { made.OnMaterial(material); });
    picker->SetColor(kBlack);
    RunFrames(1);
    EXPECT_EQ(material->color, kBlack);
    EXPECT_EQ(Solvar_PrefsX::GetColor("color_body_0"), kBlack);
}

TEST_F(Paint, OneOlderPlateFollowsTheTypingAndTheOtherWaitsForTheSave) {
    Prefs().SetString("plaka_", "OLD");
    const View<InputField> field = AddTextField(canvas, "");
    const View<Button> save = AddButton(canvas, "Save");
    // Neither editor is handed the field or the button, so the tags must be in place before the
    // editors are made.
    field.Owner().tag = "plakaon";
    save.Owner().tag = "plakaarka";
    const Ref<Text> live = AddLabel(canvas, "-"), saved = AddLabel(canvas, "-");
    Make<plakcs>([&](plakcs& editor) { editor.plakalar = {live}; });
    Make<tempra_plaka>([&](tempra_plaka& editor) { editor.plakaOn = saved; });
    field->SetText(std::string(100, 'N'));
    RunFrames(1);
    EXPECT_EQ(live->GetText(), std::string(CarText::kLongest, 'N'));
    // The second plate still shows the stored text here; only the click on the button brings the
    // typed one over.
    EXPECT_EQ(saved->GetText(), "OLD");
    save->onClick.SafeInvoke();
    RunFrames(1);
    EXPECT_EQ(saved->GetText(), live->GetText());
}

}  // namespace
