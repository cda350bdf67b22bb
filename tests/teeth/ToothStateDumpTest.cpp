/*
 * Checks that the teeth components can describe their state in words and numbers. The fixture test
 * sets up a tooth through its skin and action components, steps two frames, then reads the result
 * back by two routes: DescribeState for pairs of words, DescribeValues for a record of values
 * found by key. The second test needs no tooth: it builds plain skin records and compares the
 * words they give.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "teeth/SkinTypeStruct.h"
#include "teeth/ToothFixture.h"

namespace {

using engine::Inspectable;
using engine::StateValue;

// Putting the pairs into a map makes the comparisons independent of the order in which a component
// reports them. If a key came twice, the first pair would stay and the repeat would go unseen.
std::map<std::string, std::string> Words(const Inspectable& component) {
    Inspectable::State pairs;
    component.DescribeState(pairs);
    return {pairs.begin(), pairs.end()};
}

class ToothStateDumpTest : public toothtest::ToothTest {};

TEST_F(ToothStateDumpTest, ATeethTellsItsBodySexFaceDirtLookAndAction) {
    Teeth_General* teeth = MakeTooth({120, -40, 0});
    Teeth_Skin* skin = Skin(teeth);
    skin->SetCurrentTeeth(Teeth_Skin::TEETH_TYPE::fang);
    skin->SetCurrentSex(Teeth_Skin::SEX_TYPE::famale);
    skin->SetCurrentFruits(Teeth_Skin::FRUITS_TYPE::pear);
    skin->DirtySet(3);
    skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::sad);
    Action(teeth)->MouthOpen();
    teeth->SetShowPos({120, -40, 0});
    StepFrames(2);

    // The whole map is compared, so an extra key fails just as a missing one does. Dirt is
    // reported as a number and is therefore looked up among the values below.
    const std::map<std::string, std::string> expected = {
        {"body", "fang"}, {"sex", "famale"}, {"emotion", "sad"}, {"look", "fruits/pear"}};
    EXPECT_EQ(Words(*skin), expected);
    StateValue values = StateValue::Record();
    skin->DescribeValues(values);
    ASSERT_NE(values.Find("dirt"), nullptr);
    EXPECT_EQ(values.Find("dirt")->Number(), 3.0);
    EXPECT_EQ(Words(*Action(teeth)), (std::map<std::string, std::string>{{"action", "mouth_open"}}));

    StateValue where = StateValue::Record();
    teeth->DescribeValues(where);
    const StateValue* show = where.Find("showPos");
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->Items().size(), 3u);
    EXPECT_EQ(show->Items()[0].Number(), 120.0);
    EXPECT_EQ(show->Items()[1].Number(), -40.0);
    // For these two only their presence is checked, not what they hold.
    EXPECT_NE(where.Find("hidePos"), nullptr);
    EXPECT_NE(where.Find("scaleTeeth"), nullptr);
}

TEST(SkinTypeStructWords, EveryFamilyReadsAsItsFamilyAndMember) {
    // setMember is a generic parameter because each lambda passed in has its own type; it fills
    // the one field that goes with the family.
    const auto record = [](SKIN_TYPE family, auto setMember) {
        SkinTypeStruct s;
        s.skinType = family;
        setMember(s);
        return s;
    };
    const std::vector<std::pair<SkinTypeStruct, std::string>> cases = {
        {SkinTypeStruct{}, "none"},
        {record(SKIN_TYPE::FRUITS, [](SkinTypeStruct& s) { s.fruitType = Teeth_Skin_Fruits::FRUITS_TYPE::apple; }),
         "fruits/apple"},
        {record(SKIN_TYPE::FLOWERS, [](SkinTypeStruct& s) { s.flowerType = Teeth_Skin_Flowers::FLOWERS_TYPE::rose; }),
         "flowers/rose"},
        {record(SKIN_TYPE::ANIMALS, [](SkinTypeStruct& s) { s.animalType = Teeth_Skin_Animals::ANIMALS_TYPE::panda; }),
         "animals/panda"},
        {record(SKIN_TYPE::SUITS, [](SkinTypeStruct& s) { s.suitType = Teeth_Skin_Suits::SUITS_TYPE::pirat; }),
         "suits/pirat"},
        {record(SKIN_TYPE::HAIRSTYLE,
                [](SkinTypeStruct& s) { s.hairstyleType = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE::beard; }),
         "hairstyle/beard"},
        {record(SKIN_TYPE::ACCESSORY,
                [](SkinTypeStruct& s) { s.accessoryType = Teeth_Skin_Accessory::ACCESSORY_TYPE::sigarette; }),
         "accessory/sigarette"},
        {record(SKIN_TYPE::ACCESSORY,
                [](SkinTypeStruct& s) { s.accessoryType = Teeth_Skin_Accessory::ACCESSORY_TYPE::barrette; }),
         "accessory/barrette"},
    };
    for (const auto& [s, words] : cases) EXPECT_EQ(s.Words(), words);
}

}  // namespace
