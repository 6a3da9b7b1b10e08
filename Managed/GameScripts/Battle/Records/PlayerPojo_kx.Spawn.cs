// What monster creation reads of a fighter's record under its own names: the rank (its category;
// 2 and 3 are tinted, 3 is the boss), the animation speed of its entry and its facing value (0:
// the behaviour faces the default way).
namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        public int Rank { get { return category; } }
        public float AnimationSpeed { get { return tableFloat66; } }
        public int FacingValue { get { return tableValue84; } }
    }
}
