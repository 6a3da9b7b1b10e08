// The offer to buy a locked bag cell, shared by the cells of bag 0 and bag 2: the price of the next
// cell (expansions done + 1, times the unit price setting) in a notice whose confirmation sends the
// bag's expansion request. An absent expansion counter means that no expansion was done yet.
using System;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public static class CellUnlockOffer
    {
        public const string UnitPriceKey = "bagCellPrice";
        public const int OfferTextId = 309;

        public static int GetUnlockCost(int expansionsDone) { return (Math.Max(expansionsDone, 0) + 1) * ClientConfig.GetInt(UnitPriceKey); }

        // The notice offering the next cell under the pressed object; the confirmation runs confirm.
        public static GameObject Show(object pressed, int counterKind, Action confirm)
        {
            int cost = GetUnlockCost(GameEventHub.GetBagCounter(counterKind));
            string text = string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(OfferTextId), cost);
            return new Toast().ShowWithOptions(text, Toast.DrawRoot(pressed as GameObject), confirm, null, Toast.NoDepth);
        }

        // Destroys the open notice; none is left open.
        public static GameObject Close(GameObject notice)
        {
            if (notice != null)
                TarnuEngine.Object.DestroyNoDelay(notice);
            return null;
        }
    }
}
