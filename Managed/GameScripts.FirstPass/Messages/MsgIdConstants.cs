// The family of message id sets: each derived class holds one named constant per message id, in
// ascending order, and last the set's exclusive bound.
namespace GameScripts.Messages
{
    public abstract class MsgIdConstants
    {
    }
}
