using GameScripts.Screens;

namespace GameScripts.Battle
{
    public class Actor
    {
        Panel shown;
    }
}
