namespace GameScripts.Battle
{
    public class Actor { }
}
