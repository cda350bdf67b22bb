/*
 * Keeps a chain of one-shot timers going: GenerationMicrobeTimer schedules GenerateMicrobe, which
 * takes a microbe from its pool, sets it up on a path and schedules the next. A full hill breaks
 * the chain with waitingForRoom_ set, and OnMicrobeDestry takes it up again when a microbe leaves.
 * list_Microbe is shared by these steps: it gives the number on the hill, the stop points a
 * newcomer must avoid and the sign that the last one has gone. A finished microbe reports through
 * its callback, which unlists it, leaves a burst in its place and plays the sound.
 */
#include "games/HillsKing/HillsKing_MicrobeController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Zorb_ExplosionController.h"
#include "audio/AudioController.h"
#include "games/HillsKing/HillsKing_General.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Guarded.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/AtlasSprite.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

// A pooled burst comes back with its pieces flung out and faded, so each enable resets place,
// scale, turn and colour before new tweens start. The half step in the angle centres the ring:
// four pieces fly at 45, 135, 225 and 315 degrees.
void HillsKing_Burst::OnEnable() {
    const float n = static_cast<float>(std::max<std::size_t>(pieces.size(), 1));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        GameObject* piece = pieces[i].Get();
        if (!piece) continue;
        Tween::Stop(piece);
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / n;
        piece->SetLocalPosition({0.0f, 0.0f, -0.01f});
        piece->SetLocalScale({0.4f, 0.4f, 1.0f});
        piece->SetLocalEulerAngles({0.0f, 0.0f, Random::Range(0.0f, 360.0f)});
        if (auto* s = piece->GetComponent<AtlasSprite>()) s->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        Tween::MoveLocal(piece, {reach * std::cos(a), reach * std::sin(a), -0.01f}, kTime).SetEase(Ease::EaseOutSine);
        Tween::Scale(piece, {1.0f, 1.0f, 1.0f}, kTime * 0.5f).SetEase(Ease::EaseOutBack);
        // The fade waits for the growth to end: a piece is full size at 0.225 s and invisible at
        // 0.45 s. The switch-off comes 0.05 s later, after the last tween.
        Tween::Color(piece, {1.0f, 1.0f, 1.0f, 0.0f}, kTime * 0.5f).SetDelay(kTime * 0.5f);
    }
    Invoke("Done", kTime + 0.05f, [this] { Owner()->SetActive(false); });
}

void HillsKing_MicrobeController::Start() {
    // The burst pool makes the bursts from the templates named in the records.
    if (ObjectPoolControllerList* pool = script_ExplosionObjectPoolControllerList.Get()) {
        if (pool->prefabObjectList.size() < explosionTemplates.size()) {
            // Just the tail the pool lacks is added: a pool with 2 templates facing 5 here takes
            // numbers 2 to 4. The order must stay, because Burst passes a burstIds entry to the
            // pool as the template number.
            for (std::size_t i = pool->prefabObjectList.size(); i < explosionTemplates.size(); ++i) {
                pool->prefabObjectList.push_back(explosionTemplates[i]);
            }
        }
    }
}

std::vector<HillsKing_Microbe*> HillsKing_MicrobeController::List_Microbe() const {
    std::vector<HillsKing_Microbe*> out;
    for (const auto& m : list_Microbe) {
        if (HillsKing_Microbe* microbe = m.Get()) out.push_back(microbe);
    }
    return out;
}

void HillsKing_MicrobeController::GenerationMicrobeTimer() {
    if (microbeGenerationCount >= maxMicrobeCount) return;
    Invoke("GenerateMicrobe", Random::Range(0.75f, 1.25f), [this] { GenerateMicrobe(); });
}

float HillsKing_MicrobeController::GetEndPositionX(const BezierCurve* path, float toothX, float width, float clearHalfWidth) const {
    constexpr int kDraws = 10002;
    float x = toothX;
    // The band is at least 150 units deep on each side. With width 200 and clearHalfWidth 160,
    // outer becomes 310, so stops fall 160 to 310 units from the tooth.
    const float outer = std::max(width, clearHalfWidth + 150.0f);
    for (int draw = 0; draw < kDraws; ++draw) {
        if (clearHalfWidth > 0.0f) {
            const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            x = toothX + side * Random::Range(clearHalfWidth, outer);
        } else {
            x = Random::Range(toothX - width, toothX + width);
        }
        bool crowded = false;
        // The list itself, not a copy of its live members: a crowded hill takes thousands of draws.
        for (const Ref<HillsKing_Microbe>& ref : list_Microbe) {
            const HillsKing_Microbe* m = ref.Get();
            // Stops are compared within one path; microbes on different paths may share an x.
            if (m && m->SelfPathCurve() == path && std::fabs(m->StopPositionX() - x) < 50.0f) {
                crowded = true;
                break;
            }
        }
        if (!crowded) return x;
    }
    const auto live = std::count_if(list_Microbe.begin(), list_Microbe.end(), [](const Ref<HillsKing_Microbe>& m) { return m.Get(); });
    Log::Info("!!! watchdog_counter !!! = " + std::to_string(live));
    return x;
}

void HillsKing_MicrobeController::GenerateMicrobe() {
    HillsKing_General* board = script_HillsKing_General.Get();
    ObjectPoolControllerList* pool = script_MicrobeObjectPoolControllerList.Get();
    Teeth_General* tooth = board ? board->script_Teeth_General.Get() : nullptr;
    if (!pool || !tooth || list_PathCurve.empty()) return;
    // No timer is set here and the microbe is not counted. OnMicrobeDestry sees the flag and
    // starts the timer again.
    if (static_cast<int>(List_Microbe().size()) >= maxMicrobesOnHill) {
        waitingForRoom_ = true;
        return;
    }
    ++microbeGenerationCount;
    auto* microbe = dynamic_cast<HillsKing_Microbe*>(pool->getObject());
    BezierCurve* path = list_PathCurve[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list_PathCurve.size())))].Get();
    if (!microbe || !path) {
        GenerationMicrobeTimer();
        return;
    }
    // The path goes in before the direction, since setting the direction places the microbe at an
    // end of that path.
    microbe->SetSelfPathCurve(path);
    microbe->SetSelfDirectionType(Random::Range(0, 2) == 0 ? HillsKing_Microbe::DIRECTION_TYPE::from_left
                                                           : HillsKing_Microbe::DIRECTION_TYPE::from_right);
    float width = 0.0f;
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
        if (BoneAnimation* anim = skin->selfAnim.Get()) width = anim->WorldBounds().Size().x;
    }
    // The road runs behind the tooth: a microbe stopping there keeps clear of the tooth's picture,
    // which would cover it and take its taps. The nearer lines are drawn in front of the tooth.
    const bool behindTooth = path->Owner()->Position().z > tooth->Owner()->Position().z;
    // A tooth 200 wide gives 100 + 60 = 160 units to keep clear; a path in front of it gives 0,
    // which lets the whole width be used.
    const float clear = behindTooth ? width / 2.0f + kClearOfTooth : 0.0f;
    microbe->SetStopPositionX(GetEndPositionX(path, tooth->Owner()->Position().x, width, clear));
    const float z = path->Owner()->LocalPosition().z;
    // Smaller z is nearer: z = -5 gives speed 0.1 and scale 0.5, z = -10 gives 0.15 and 0.6.
    microbe->SetSelfSpeed(PathSpeed(z));
    const float s = PathScale(z);
    GameObject* o = microbe->Owner();
    o->SetParent(Owner(), true);
    o->SetLocalScale({s, s, s});
    const Vec3 at = o->Position();
    o->SetPosition({at.x, at.y, path->Owner()->Position().z});
    microbe->script_Teeth_General = tooth;
    microbe->OnMicrobeDestry = Guarded(this, [this](HillsKing_Microbe* m) { OnMicrobeDestry(m); });
    if (TouchableObjectController* d = board->script_TouchableObjectController.Get()) {
        d->AddWatchObject(o, {.part = microbe});
    }
    microbe->Move();
    // Listed after its stop was drawn, so the stop left from the microbe's earlier use could not
    // count as crowding.
    list_Microbe.emplace_back(microbe);
    GenerationMicrobeTimer();
}

void HillsKing_MicrobeController::OnMicrobeDestry(HillsKing_Microbe* microbe) {
    HillsKing_General* board = script_HillsKing_General.Get();
    if (board) {
        if (TouchableObjectController* d = board->script_TouchableObjectController.Get()) d->RemoveWatchObject(microbe->Owner());
    }
    // Empty references go too, or the list would never test as empty and the end would not be
    // announced.
    list_Microbe.erase(std::remove_if(list_Microbe.begin(), list_Microbe.end(),
                                      [microbe](const Ref<HillsKing_Microbe>& r) { return !r || r.Get() == microbe; }),
                       list_Microbe.end());
    if (microbeGenerationCount >= maxMicrobeCount && list_Microbe.empty() && OnMicrobeControllerComplete) {
        OnMicrobeControllerComplete();
    }
    // Clearing the flag first means two microbes leaving close together start one timer, not two.
    if (waitingForRoom_) {
        waitingForRoom_ = false;
        GenerationMicrobeTimer();
    }
    Burst(microbe);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::MICROB);
}

void HillsKing_MicrobeController::Burst(HillsKing_Microbe* microbe) {
    ObjectPoolControllerList* pool = script_ExplosionObjectPoolControllerList.Get();
    if (!pool) return;
    const MicrobeBursts* record = nullptr;
    const std::string& name = microbe->Owner()->Name();
    for (const MicrobeBursts& r : list_ExplosionStruct) {
        // There is no break, so the last matching record wins. An empty name is skipped because it
        // would be found in every object name.
        if (!r.name.empty() && name.find(r.name) != std::string::npos) record = &r;
    }
    if (!record || record->burstIds.empty()) return;
    const int id = record->burstIds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(record->burstIds.size())))];
    auto* burst = dynamic_cast<Zorb_ExplosionController*>(pool->getObject(id));
    if (!burst) return;
    GameObject* o = burst->Owner();
    o->SetParent(pool->Owner(), false);
    // The burst follows the microbe's own scale, so one far up the hill leaves a smaller ring.
    const float s = burst->startScale * microbe->Owner()->LocalScale().x;
    o->SetLocalScale({s, s, s});
    const Vec3 body = microbe->BonePosition("Body");
    o->SetPosition({body.x, body.y, microbe->Owner()->Position().z});
}
