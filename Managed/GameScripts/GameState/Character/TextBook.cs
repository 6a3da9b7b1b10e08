// Display texts by kind: the union member rank and class kind texts 3236 to 3239 for kinds 0 to 3.
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public static class TextBook
    {
        public const int FirstKindTextId = 3236;
        public const int KindCount = 4;

        // The empty text for another kind or a missing row.
        public static string GetKindText(int kind)
        {
            if (kind < 0 || kind >= KindCount)
                return "";
            return ExlTableSet.LookupText(FirstKindTextId + kind) ?? "";
        }
    }
}
