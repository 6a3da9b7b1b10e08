// The player's role training: its flag, stage and points as the server sends them (12701), moved on
// to the next stage by a successful training reply (12702, 12703); the held counts of the two
// training items and the five bonus coefficients of the training screen.
namespace GameScripts.GameState
{
    public class RoleTrainingState
    {
        public int flag;
        public int stage;
        public int points;
        public int itemCountA;
        public int itemCountB;
        public readonly float[] coefficients = { 0.06f, 0.014f, 0.008f, 0.011f, 0.006f };

        public void Apply(int newFlag, int newStage, int newPoints)
        {
            flag = newFlag;
            stage = newStage;
            points = newPoints;
        }

        // A training reply of 1: the next stage, from no points.
        public void Advance()
        {
            flag = 1;
            stage += 1;
            points = 0;
        }
    }

    public partial class GameEventHub
    {
        RoleTrainingState roleTrainingMade;
        public RoleTrainingState roleTraining { get { return Made(ref roleTrainingMade); } set { roleTrainingMade = value; } }
    }
}
