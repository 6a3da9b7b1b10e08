// Texts of the text table filled with arguments for the copy screens; a text its arguments do not
// fit stands as it is (logged), a missing one is empty.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Copies
{
    public static class CopyTexts
    {
        public static string Format(int textId, params object[] args) { return GameEventHub.FormatOrRaw(ExlTableSet.LookupText(textId) ?? "", args); }
    }
}
