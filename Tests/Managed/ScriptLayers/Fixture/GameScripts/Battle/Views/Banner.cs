namespace GameScripts.Battle
{
    public class Banner { }
}
