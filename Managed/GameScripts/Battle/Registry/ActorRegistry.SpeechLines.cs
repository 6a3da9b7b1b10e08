// The lines the battle's actors say, shown by the speech bubbles of the marker layer over the
// speaker for the line's time; each speaker keeps its bubble under its actor id. Without the layer
// or its bubbles nothing shows.
using GameScripts.Overlays;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // World units above the speaker's position.
        public const float SpeechHeightOffset = 120f;

        public virtual void ShowSpeechLine(long speakerId, Transform speaker, SpeechLine line, int facing)
        {
            SpeechBubbleManager bubbles = SpeechBubbles();
            if (bubbles != null && speaker != null && line != null)
                bubbles.Say(SpeechKey(speakerId), line.lineText, line.durationSeconds * 1000L, speaker, SpeechHeightOffset, facing);
        }

        public virtual void HideSpeechLine(long speakerId)
        {
            SpeechBubbleManager bubbles = SpeechBubbles();
            if (bubbles != null)
                bubbles.HideByKey(SpeechKey(speakerId));
        }

        SpeechBubbleManager SpeechBubbles()
        {
            GameObject layer = GetMarkerLayer();
            return layer != null ? layer.GetComponent<SpeechBubbleManager>() : null;
        }

        static int SpeechKey(long speakerId) { return speakerId.GetHashCode(); }
    }
}
