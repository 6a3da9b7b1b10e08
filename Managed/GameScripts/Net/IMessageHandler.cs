// The game's router of received messages, installed on the frame reader's sink.
namespace GameScripts.Net
{
    public interface IMessageHandler
    {
        // Runs on the main thread; the message and its body are valid only during the call.
        void Handle(Message_kx message);
    }
}
