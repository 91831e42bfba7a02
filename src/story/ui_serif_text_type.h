#pragma once

#include "engine/enum.h"

namespace game {

// The lines of the speech bubble; the speech texts are indexed by it.
ENGINE_ENUM(UISerifTextType, MobBesideFirstBasecamp, PrincessFirst, DevFirst, AlchemyFirst, PrincessHeart, AlchemyBook,
            MobGrandfatherfirst, MobGrandfatherRing, DevCompleted, PrincessCompleted, PrincessPreEscape, DevPreEscape,
            DoctorComing, PrincessHelpEscape, DevEscapeOk, DoctorScream, MobGrandfatherRingPolished,
            MobGrandfatherDirtyRing, Alchemytime, MobGrandfatherPolishedFirst, PrincessDrinkExplanation,
            PrincessDrinkMovie, PrincessCantDrink, TransferNormal, TransferWait, AlchemyPlus, AlchemyGoal,
            MobWingGuidance, MobWingMax, MobPinkMap, MobPinkDisappear, MobRingStockSell, MobRingStockMax,
            PrincessDrinkMax, MobBattleFirst, MobBattleWin, MobBattleComplete, MobBattleWinComplete, MobHintBefore,
            MobHintAfter, MobHintAnserRiver, MobHintAnserBone, MobHintAnserWaterFall, MobHintAnserColor,
            MobHintAnserPillar)

}  // namespace game
