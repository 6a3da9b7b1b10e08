// The role class record as the role creation screen reads it: the class's display name, its two
// pictures and its four ratings, kept in columns of the player table.
namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        public string DisplayName { get { return name; } }
        public string PictureA { get { return textureSetA1; } }
        public string PictureB { get { return textureSetB1; } }
        public int RatingA { get { return tableValue25; } }
        public int RatingB { get { return tableValue26; } }
        public int RatingC { get { return tableValue27; } }
        public int RatingD { get { return tableValue20; } }

        // The player table's row id of a class index of the role creation screen; 0 for none.
        public static int ClassIdOfIndex(int index)
        {
            switch (index)
            {
                case 0: return 1;
                case 1: return 3;
                case 2: return 2;
                case 3: return 4;
                default: return 0;
            }
        }
    }
}
