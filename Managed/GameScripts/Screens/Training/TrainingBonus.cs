// A training bonus: the base times the single-precision coefficient times the level, formed in
// double precision and truncated toward zero (0.06f lies just below 0.06, so 50 x 0.06f x 40 is 119).
namespace GameScripts.Screens.Training
{
    public static class TrainingBonus
    {
        public static int Of(int bonusBase, float coefficient, int level)
        {
            return (int)(bonusBase * (double)coefficient * level);
        }
    }
}
