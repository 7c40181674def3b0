#include "control/network/room_helpers.h"

#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace {

using namespace Torvik;

class RoomHelpers : public EngineTest {};

TEST_F(RoomHelpers, PropertiesArePairsAndAnOddListSetsNone) {
    CustomProperties properties{{"map", "harbour"}};
    NimbraExtentionss::SetCustomProperties(properties, "car", "4");
    EXPECT_TRUE(NimbraExtentionss::SetCustomProperties(properties, {"map", "city", "ready", "1"}));
    EXPECT_EQ(properties, (CustomProperties{{"car", "4"}, {"map", "city"}, {"ready", "1"}}));

    EXPECT_FALSE(NimbraExtentionss::SetCustomProperties(properties, {"map", "pass", "ready"}));
    EXPECT_EQ(properties.at("map"), "city");
    EXPECT_EQ(TakeLog("Custom properties need a value for each key"), 1u);
}

TEST_F(RoomHelpers, APlayerRowShowsItsPlayerAndCar) {
    const Ref<PlayerItem_UI> row = Object::Create("Row")->Add<PlayerItem_UI>();
    row->PlayerName = row->Owner().AddChild("Name")->Add<Text>();
    row->PlayerCar = row->Owner().AddChild("Car")->Add<Text>();
    row->Init("Ayla", "Kestrel");
    EXPECT_EQ(row->PlayerName->GetText(), "Ayla");
    EXPECT_EQ(row->PlayerCar->GetText(), "Kestrel");
}

}  // namespace
