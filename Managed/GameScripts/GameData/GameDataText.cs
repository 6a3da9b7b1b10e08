// The data models' display texts: a text of the text table formatted with its arguments. A text
// that wants more arguments than it gets, or a missing one, gives the arguments alone (logged).
using System;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameData
{
    public static class GameDataText
    {
        public static string Format(int textId, params object[] args)
        {
            string pattern = ExlTableSet.GetTextOr(textId, null);
            if (pattern != null)
            {
                try
                {
                    return string.Format(CultureInfo.InvariantCulture, pattern, args);
                }
                catch (FormatException)
                {
                    GameDataLog.Warning("Text " + textId.ToString(CultureInfo.InvariantCulture) + " wants more than its " + args.Length.ToString(CultureInfo.InvariantCulture) + " arguments");
                }
            }
            return string.Join(string.Empty, Array.ConvertAll(args, arg => Convert.ToString(arg, CultureInfo.InvariantCulture)));
        }
    }
}
