// How an account request ended: received (with the reply's text) or failed (with the error).
namespace GameScripts.Net.AccountWeb
{
    public class AccountReply
    {
        public readonly bool succeeded;
        // The reply's text; the empty text for a failed request.
        public readonly string text;
        // Null when the request succeeded.
        public readonly string error;

        AccountReply(bool succeeded, string text, string error)
        {
            this.succeeded = succeeded;
            this.text = text;
            this.error = error;
        }

        public static AccountReply Received(string text) { return new AccountReply(true, text ?? string.Empty, null); }

        public static AccountReply Failed(string error) { return new AccountReply(false, string.Empty, error ?? "failed"); }
    }
}
