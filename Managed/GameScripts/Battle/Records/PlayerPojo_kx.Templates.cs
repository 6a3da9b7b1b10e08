// The player table's template row of each character class: classes 0-3 give rows 1, 3, 2 and 4.
namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        public const int NoTemplate = 0;
        static readonly int[] ClassTemplates = { 1, 3, 2, 4 };

        // NoTemplate for a class outside 0-3.
        public static int TemplateForClass(int classNumber)
        {
            return classNumber >= 0 && classNumber < ClassTemplates.Length ? ClassTemplates[classNumber] : NoTemplate;
        }
    }
}
