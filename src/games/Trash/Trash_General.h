#pragma once

#include <vector>

#include "games/Games_General.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "teeth/Teeth_Action.h"

class ObjectPoolController;
class Trash_Product;
class Trash_Trash;

// Sort the food: a tooth stands on the left, a rubbish bin on the right, and a piece of food falls
// down the middle every 2 s. Healthy food fed to the tooth makes it cleaner and happy (a clean
// tooth sparkles); junk fed to it makes it dirtier and sad; junk belongs in the bin, and good food
// thrown away makes the tooth sad. Food nobody catches falls through. No rounds: the game is over
// 1 s after the last piece has left play.
class Trash_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Trash";
    // The side zones' margins and the middle strip the food falls through.
    static constexpr float kMargin = 30.0f;
    static constexpr float kMiddle = 300.0f;
    // The tooth grows to fill its zone up to this scale of the rig.
    static constexpr float kMaxToothScale = 0.36f;
    static constexpr float kDropInterval = 2.0f;

    // Set in the scene.
    engine::Ref<Teeth_General> script_Teeth_General;
    engine::Ref<Trash_Trash> script_Trash_Trash;
    engine::Ref<ObjectPoolController> script_ObjectPoolController;
    engine::Ref<engine::ParticleSystem> system_Clean;
    int MAX_PRODUCT_COUNT = 20;

    int productCount = 0;
    std::vector<engine::Ref<Trash_Product>> list_products;

    void OnInit() override;
    void GenerateTeeth(int count) override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnTouchUp(const TouchEvent& event) override;
    // The highest falling piece between these heights: good food to the tooth, junk to the bin.
    Games_Hint NextUsefulMove() const override;
    static constexpr float kHintTop = 300.0f;
    static constexpr float kHintBottom = -150.0f;
    void OnMoveObject(const TouchEvent& event) override;

    // The pieces in play that still exist.
    std::vector<Trash_Product*> List_products() const;

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    void OnTeethActionComplete(Teeth_General* teeth, Teeth_Action::ACTION_TYPE action);
    void OnProductHide(Trash_Product* product);
    void GenerateFallingItems();
    bool CheckTrash(const engine::Vec3& pos) const;
    bool OverTooth(const engine::Vec3& pos) const;
    void Feed(Trash_Product* product);
    void Sparkle(bool on);
};
