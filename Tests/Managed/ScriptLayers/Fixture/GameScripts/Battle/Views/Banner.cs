// A battle view over the battle's model, a lower line: no fault.
namespace GameScripts.Battle
{
    public class Banner { public Actor actor; }
}
