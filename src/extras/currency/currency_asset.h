#pragma once

#include "engine/render/sprite.h"
#include "extras/currency/kivo_flow_piece.h"

namespace KivoGames::CurrencySystem {

/// Describes one currency: how it is saved, written and flown.
struct CurrencyAsset final : engine::Asset {
    static void Describe(engine::Fields<CurrencyAsset>& fields);

    /// An amount as the panels write it.
    std::string Format(double amount) const;

    /// It goes into the save key, so changing it loses every player's balance.
    std::string key;
    /// Without one, a panel keeps its own picture.
    engine::AssetRef<engine::Sprite> icon;
    engine::Ref<KivoFlow::KivoFlowPiece> kivoPiece;
    bool willAbbrivate = false;
    /// Group separators, when not abbreviating.
    bool willFormat = false;
    /// Unless blank, a text with "{0}" for the amount.
    std::string specialFormat;
    /// Whether its panels fly pieces.
    bool willTrackKivoFlow = true;
    /// The value of one piece, and the most pieces in a burst.
    double kivoPerPoint = 10;
    unsigned maxKivoAmount = 50;
};

} // namespace KivoGames::CurrencySystem
