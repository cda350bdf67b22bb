/*
 * Turns the skin code's own lists of looks into the pages of the sheet. The row builders make one
 * LookRow per look through Everyone or PerSex, and AddPages cuts each family's rows into numbered
 * pages. Nothing is dressed here: a cell stores a function that the sheet runs later on a started
 * tooth, so those functions capture their values by copy. New members of an enum-based family get
 * a row without a change here, provided the enum stays contiguous up to COUNT.
 */
#include "dev/LookSheetPages.h"

#include <algorithm>
#include <cstdio>

#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Vegetables.h"

namespace dev {
namespace {

using Skin = Teeth_Skin;
using SEX = Skin::SEX_TYPE;
using BODY = Skin::TEETH_TYPE;
using Dress = std::function<void(Skin&)>;

// A row with the same look in every column.
LookRow Everyone(std::string label, const Dress& dress, const std::vector<std::string>& drawn) {
    LookRow row;
    row.label = std::move(label);
    for (int c = 0; c < LookRow::kColumns; ++c) {
        // Every cell gets its own copy of the dress function and bone list; only body and sex
        // differ between columns.
        row.cells[static_cast<std::size_t>(c)] =
            LookCell{LookSheetPages::ColumnBody(c), LookSheetPages::ColumnSex(c), dress, drawn};
    }
    return row;
}

// A row whose look depends on the column's sex; a sex without the look keeps its cells empty.
LookRow PerSex(std::string label, const std::function<std::optional<LookCell>(SEX)>& make) {
    LookRow row;
    row.label = std::move(label);
    for (int c = 0; c < LookRow::kColumns; ++c) {
        // `make` runs once per column, so three times for each sex. It need not fill in body or
        // sex, since both are overwritten below.
        std::optional<LookCell> cell = make(LookSheetPages::ColumnSex(c));
        if (!cell) continue;
        cell->body = LookSheetPages::ColumnBody(c);
        cell->sex = LookSheetPages::ColumnSex(c);
        row.cells[static_cast<std::size_t>(c)] = std::move(cell);
    }
    return row;
}

std::vector<std::string> SuitBones() {
    using P = Teeth_Skin_Suits::SUITS_BONE_PART;
    // A suit counts as drawn only with both its upper and its lower bone showing a picture.
    return {Teeth_Skin_Suits::GetSuitsBoneStr(P::top), Teeth_Skin_Suits::GetSuitsBoneStr(P::bottom)};
}

std::vector<std::string> AnimalBones() {
    using P = Teeth_Skin_Animals::ANIMALS_PART;
    std::vector<std::string> bones;
    // An animal look is spread over these seven bones, and each of them is expected to draw.
    for (P part : {P::ear_left, P::ear_right, P::nose, P::hand_left, P::hand_right, P::leg_left, P::leg_right}) {
        bones.push_back(Teeth_Skin_Animals::GetAnimalsBoneStr(part));
    }
    return bones;
}

// A row per member of a family, the same on every body and sex.
template <typename Type>
void AddFamily(std::vector<LookRow>& rows, std::string (*name)(Type), void (Skin::*set)(Type),
               const std::vector<std::string>& drawn) {
    // Value 0 gets no row and COUNT ends the loop, so the values between must run without gaps: a
    // COUNT of 5 gives rows for 1 to 4.
    for (int i = 1; i < static_cast<int>(Type::COUNT); ++i) {
        const Type type = static_cast<Type>(i);
        // The value and the setter are captured by copy because the function is called long after
        // this loop has ended.
        rows.push_back(Everyone(name(type), [type, set](Skin& s) { (s.*set)(type); }, drawn));
    }
}

std::vector<LookRow> FruitRows() {
    std::vector<LookRow> rows;
    // Fruits and vegetables are both expected to draw on the kSkin1 bone, and share one list so
    // that they can share pages.
    AddFamily(rows, &Teeth_Skin_Fruits::GetFruitsStr, &Skin::SetCurrentFruits, {TeethRigNames::kSkin1});
    AddFamily(rows, &Teeth_Skin_Vegetables::GetVegetableStr, &Skin::SetCurrentVegetable, {TeethRigNames::kSkin1});
    return rows;
}

std::vector<LookRow> FlowerAndAnimalRows() {
    std::vector<LookRow> rows;
    AddFamily(rows, &Teeth_Skin_Flowers::GetFlowersStr, &Skin::SetCurrentFlowers, {TeethRigNames::kSkin1});
    AddFamily(rows, &Teeth_Skin_Animals::GetAnimalsStr, &Skin::SetCurrentAnimal, AnimalBones());
    return rows;
}

std::vector<LookRow> SuitRows() {
    std::vector<LookRow> rows;
    AddFamily(rows, &Teeth_Skin_Suits::GetSuitsStr, &Skin::SetCurrentSuit, SuitBones());
    return rows;
}

// Hair in both sexes' styles, or a beard, which only boys wear.
std::vector<LookRow> HairRows(Skin::HAIRSTYLE_TYPE type) {
    std::vector<LookRow> rows;
    const std::string bone = Teeth_Skin_Hairstyle::GetBoneStr(type);
    const bool hair = type == Skin::HAIRSTYLE_TYPE::hair;
    // Style numbers start at 1 and include the count itself, unlike the accessory ids below, which
    // stop one short of theirs.
    for (int style = 1; style <= Teeth_Skin_Hairstyle::GetStyleCount(type); ++style) {
        rows.push_back(PerSex((hair ? "hair " : "beard ") + std::to_string(style), [=](SEX sex) -> std::optional<LookCell> {
            // An empty picture name means that this sex has no such style, which leaves its three
            // cells empty.
            if (Teeth_Skin_Hairstyle::GetHairStr(style, sex, type).empty()) return std::nullopt;
            LookCell cell;
            cell.dress = [=](Skin& s) {
                if (hair) {
                    s.SetCurrentHairstyleHair(style);
                } else {
                    s.SetCurrentHairstyleBeard(style);
                }
                // The style number is stored before the type is selected, so the number is already
                // in place when the type takes effect.
                s.SetCurrentHairstyle(type);
            };
            cell.drawnBones = {bone};
            return cell;
        }));
    }
    return rows;
}

// Each accessory type's variants side by side: row "hat 2" shows "famale_hat_2" on the girls and
// "male_hat_2" on the boys, as far as each sex has variants.
std::vector<LookRow> AccessoryRows() {
    std::vector<LookRow> rows;
    using A = Skin::ACCESSORY_TYPE;
    for (int i = 1; i < static_cast<int>(A::COUNT); ++i) {
        const A type = static_cast<A>(i);
        // Tells whether a sex may wear this type at all; the variant count is asked only where
        // that holds.
        const auto offered = [type](SEX sex) {
            const auto types = Teeth_Skin_Accessory::GetAsseptAccessory(sex);
            return std::find(types.begin(), types.end(), type) != types.end();
        };
        int variants = 0;
        for (SEX sex : {SEX::male, SEX::famale}) {
            // The count includes id 0, which gets no row, hence the - 1. With counts of 4 for
            // girls and 3 for boys the larger result is 3, so there are three rows and the boys'
            // cells in the third stay empty.
            if (offered(sex)) variants = std::max(variants, Teeth_Skin_Accessory::GetAccessoryCount(type, sex) - 1);
        }
        // The infix without its underscores names the type: "_hat_" -> "hat".
        std::string name = Teeth_Skin_Accessory::GetAccessoryStr(type, SEX::male, 0);
        // Cuts five characters from the front and two from the end: "male_hat_0" has ten, so
        // substr(5, 3) leaves "hat". This relies on the "male_" prefix and a one-digit id.
        name = name.substr(std::string("male_").size(), name.size() - std::string("male_").size() - std::string("_0").size());
        for (int id = 1; id <= variants; ++id) {
            rows.push_back(PerSex(name + " " + std::to_string(id), [=](SEX sex) -> std::optional<LookCell> {
                // The row count follows the sex with more variants, so the other sex has to be
                // checked again for each id.
                if (!offered(sex) || id >= Teeth_Skin_Accessory::GetAccessoryCount(type, sex)) return std::nullopt;
                LookCell cell;
                cell.dress = [=](Skin& s) {
                    // As with hair, the variant is set before the type that uses it.
                    s.SetCurrentAccessoryId(id);
                    s.SetCurrentAccessory(type);
                };
                cell.drawnBones = {Teeth_Skin_Accessory::GetAccessoryBoneStr(type)};
                return cell;
            }));
        }
    }
    return rows;
}

std::vector<LookRow> BeachRows() {
    std::vector<LookRow> rows;
    using P = Skin::PART_TYPE;
    for (P part : {P::none, P::four, P::six, P::eight}) {
        std::vector<std::string> drawn = {TeethRigNames::kBeachHandL, TeethRigNames::kBeachHandR};
        // The enum value doubles as the number of pieces: a value of 4 adds the item bones
        // numbered 1 to 4, and a value of 0 adds none, leaving only the two hands.
        for (int id = 1; id <= static_cast<int>(part); ++id) drawn.push_back(TeethRigNames::kBeachPartItem + std::to_string(id));
        const std::string label = part == P::none ? "bare" : std::to_string(static_cast<int>(part)) + " pieces";
        rows.push_back(Everyone(label, [part](Skin& s) {
            // The bare body is chosen in each of these rows, including the one without pieces, and
            // the pieces are then set on top.
            s.SetCurrentBeachNaked(Skin::NAKED_TYPE::naked);
            s.SetCurrentBeachPart(part);
        }, drawn));
    }
    return rows;
}

std::vector<LookRow> FaceRows() {
    std::vector<LookRow> rows;
    using E = Skin::EMOTION_TYPE;
    const std::pair<E, const char*> faces[] = {{E::normal, "normal"}, {E::think, "think"}, {E::happy, "happy"},
                                              {E::sad, "sad"},       {E::agly, "grimace"}, {E::shy, "shy"},
                                              {E::happy_without_jump, "happy, no jump"}, {E::laugh, "laugh"}};
    for (const auto& [emotion, label] : faces) {
        // A structured binding cannot be captured by a lambda in C++17, so the value is copied
        // into a plain variable first.
        const E e = emotion;
        rows.push_back(Everyone(label, [e](Skin& s) { s.SetCurrentEmotion(e); }, {TeethRigNames::kMouth, TeethRigNames::kEyeL, TeethRigNames::kEyeR}));
    }
    return rows;
}

std::vector<LookRow> DirtRows() {
    std::vector<LookRow> rows;
    for (int level = 0; level <= 5; ++level) {
        std::vector<std::string> drawn;
        // A clean tooth has no dirt picture, so level 0 lists no bones that must draw.
        if (level > 0) drawn.push_back(TeethRigNames::kDirtyItem2);
        rows.push_back(Everyone(level == 0 ? "clean" : "dirt " + std::to_string(level), [level](Skin& s) {
            s.DirtySet(level);
            s.UpdateSkin();
        }, drawn));
    }
    return rows;
}

// Splits a family's rows over as many pages as it needs.
void AddPages(std::vector<LookPage>& pages, const std::string& name, const std::string& title, std::vector<LookRow> rows) {
    // Rounds up: 17 rows give (17 + 7) / 8 = 3 pages, 16 give 2, and an empty family gives none.
    const int count = (static_cast<int>(rows.size()) + LookSheetPages::kRowsPerPage - 1) / LookSheetPages::kRowsPerPage;
    for (int p = 0; p < count; ++p) {
        LookPage page;
        char number[16];
        // The number counts pages across all families, and its two digits keep the files in page
        // order when sorted by name.
        std::snprintf(number, sizeof number, "%02d", static_cast<int>(pages.size()) + 1);
        // The part number appears only when a family needs more than one page, as in
        // "01-fruits-vegetables-1"; a family on a single page keeps its plain name.
        page.file = std::string(number) + "-" + name + (count > 1 ? "-" + std::to_string(p + 1) : "");
        page.title = title + (count > 1 ? " (" + std::to_string(p + 1) + " of " + std::to_string(count) + ")" : "");
        const auto first = rows.begin() + p * LookSheetPages::kRowsPerPage;
        // The end is capped for the last page: with 17 rows, page index 2 takes rows 16 up to 17,
        // a single row, instead of running on to 24.
        const auto last = rows.begin() + std::min<int>(static_cast<int>(rows.size()), (p + 1) * LookSheetPages::kRowsPerPage);
        page.rows.assign(first, last);
        pages.push_back(std::move(page));
    }
}

}  // namespace

Teeth_Skin::TEETH_TYPE LookSheetPages::ColumnBody(int column) {
    constexpr BODY bodies[] = {BODY::molar, BODY::incisor, BODY::fang};
    // Columns go in pairs: 0 and 1 are molars, 2 and 3 incisors, 4 and 5 fangs. The clamp keeps a
    // column outside this range from reading past the array.
    return bodies[std::clamp(column / 2, 0, 2)];
}

Teeth_Skin::SEX_TYPE LookSheetPages::ColumnSex(int column) { return column % 2 == 0 ? SEX::male : SEX::famale; }

std::string LookSheetPages::ColumnTitle(int column) {
    // These names must stay in the same order as the bodies in ColumnBody, or the headings will no
    // longer match the teeth below them.
    constexpr const char* bodies[] = {"molar", "incisor", "fang"};
    return std::string(bodies[std::clamp(column / 2, 0, 2)]) + (ColumnSex(column) == SEX::male ? " boy" : " girl");
}

// The order of these calls decides both page index and file number, so a family inserted in the
// middle renames the files of all pages after it.
std::vector<LookPage> LookSheetPages::All() {
    std::vector<LookPage> pages;
    AddPages(pages, "fruits-vegetables", "Fruits and vegetables", FruitRows());
    AddPages(pages, "flowers-animals", "Flowers and animals", FlowerAndAnimalRows());
    AddPages(pages, "suits", "Suits", SuitRows());
    AddPages(pages, "hair", "Hair", HairRows(Skin::HAIRSTYLE_TYPE::hair));
    AddPages(pages, "beards", "Beards", HairRows(Skin::HAIRSTYLE_TYPE::beard));
    AddPages(pages, "accessories", "Accessories", AccessoryRows());
    AddPages(pages, "beach", "Beach: the bare body and its swimsuit pieces", BeachRows());
    AddPages(pages, "faces", "Faces", FaceRows());
    AddPages(pages, "dirt", "Dirt", DirtRows());
    return pages;
}

}  // namespace dev
