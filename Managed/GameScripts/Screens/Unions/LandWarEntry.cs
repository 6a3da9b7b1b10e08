// One entry of the land war schedule: the land's name, the state's text and time (the waiting text,
// a period of the land's schedule, the union that holds it), coloured by state, and a countdown.
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class LandWarEntry : MonoBehaviour
    {
        public const int WaitingText = 20033;
        public const int WaitingTimeBase = 20004;
        public const int FirstPeriodText = 20034;
        public const int SecondPeriodText = 20035;
        public const int EndedText = 20036;
        public const int HeldText = 20059;
        public const string PeriodSeparator = " - ";
        public const string PeriodSuffix = "";
        public static readonly Color WarColor = new Color(200f / 255f, 0f, 144f / 255f);

        public GameObject timerObject;
        public GameObject doneObject;
        public UITextWidget nameLabel;
        public UITextWidget stateLabel;
        public UITextWidget timeLabel;
        public GameObject unusedA;
        public ILandWarEntryOwner entryOwner;
        public StructLandScheduleEntry entry;
        public GameObject unusedB;
        public float secondsLeft;

        void Update() { Tick(); }

        // "start-end" as start, the separator, end and the suffix; a period without exactly one "-"
        // is a fault of the table data: logged and shown as it stands.
        public static string FormatPeriod(string period)
        {
            string[] parts = (period ?? "").Split('-');
            if (parts.Length != 2)
            {
                Debug.LogErrorMessage("Land schedule period '" + period + "' is not of the form start-end");
                return period ?? "";
            }
            return parts[0] + PeriodSeparator + parts[1] + PeriodSuffix;
        }

        public void Show(StructLandScheduleEntry entry, ILandWarEntryOwner owner)
        {
            this.entry = entry;
            entryOwner = owner;
            secondsLeft = entry.Field4;
            UnionTables tables = UnionTables.Instance;
            UnionScreens.Show(nameLabel, tables.LandText(entry.Field1, UnionTables.NameColumn));
            ExlRow_kx schedule = tables.LandSchedule(entry.Field1);
            WidgetSetters.Active(timerObject, false);
            WidgetSetters.Active(doneObject, true);
            switch (entry.Field2)
            {
            case 0:
                Texts(ExlTableSet.GetText(WaitingText), ExlTableSet.GetText(WaitingTimeBase + tables.ScheduleInt(schedule, UnionTables.NumberColumn)), Color.White, true);
                Timer(true);
                break;
            case 1:
                Texts(ExlTableSet.GetText(FirstPeriodText), FormatPeriod(tables.ScheduleText(schedule, UnionTables.FirstPeriodColumn)), WarColor, true);
                break;
            case 2:
                Texts(ExlTableSet.GetText(SecondPeriodText), FormatPeriod(tables.ScheduleText(schedule, UnionTables.SecondPeriodColumn)), WarColor, true);
                break;
            case 3:
            case 4:
                Texts(ExlTableSet.GetText(EndedText), "", WarColor, true);
                break;
            case 5:
                SocketStruct120 holder = UnionLandNames.Find(entry.Field3);
                if (holder != null)
                    Texts(UnionTexts.Shown(holder.Field2), (ExlTableSet.GetText(HeldText) ?? "") + UnionTexts.Shown(holder.Field5), Color.Green, false);
                if (nameLabel != null)
                    nameLabel.SetColor(Color.Green);
                Timer(true);
                break;
            }
        }

        void Texts(string state, string time, Color color, bool nameToo)
        {
            UnionScreens.Show(stateLabel, state);
            UnionScreens.Show(timeLabel, time);
            foreach (UITextWidget label in nameToo ? new[] { nameLabel, stateLabel, timeLabel } : new[] { stateLabel, timeLabel })
                if (label != null)
                    label.SetColor(color);
        }

        void Timer(bool running)
        {
            WidgetSetters.Active(timerObject, running);
            WidgetSetters.Active(doneObject, !running);
        }

        public void Tick()
        {
            if (secondsLeft > 0f)
                secondsLeft -= Time.deltaTime;
        }

        public float GetSecondsLeft() { return secondsLeft; }

        public void Forward()
        {
            if (entryOwner != null)
                entryOwner.OnEntryChosen(entry, secondsLeft);
        }
    }
}
